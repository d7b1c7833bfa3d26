/*
 * Turns drags across a limb into a limited swing about its local z, and trigger contacts into a
 * correct flag. A drag passes through Swing, which decides whether the limb may move, to
 * RotBodyParts, which keeps the angle and applies it. Touching its own node sets the flag and asks
 * the mannequin for a win, which depends on the flags of all the limbs.
 */
#include "game/minigames/AssembleMannequin/BodyPartsMannequin.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/AssembleMannequin/AssembleMannequin.h"
#include "game/minigames/AssembleMannequin/NodeCheckCorrectBodyParts.h"

void BodyPartsMannequin::RotBodyParts(float speed) {
    if (speed == 0) return;
    // The limits apply to the kept angle before dirRot turns it: with limits of -90 and 90, 88
    // plus 5 is kept as 90, and a dirRot of -1 shows it as -90.
    tempRotBodyParts.z = std::clamp(tempRotBodyParts.z + speed, clamp.x, clamp.y);
    transform()->SetLocalRotation(
        engine::Quaternion::Euler(0, 0, tempRotBodyParts.z * static_cast<float>(dirRot)));
}

void BodyPartsMannequin::Swing(float axis) {
    if (engine::Time::timeScale() == 0 || !assembleMannequin || assembleMannequin->isMinigameComplete) return;
    // Started only when it is not already sounding, so a drag lasting many frames does not restart
    // it each time.
    if (axis != 0 && !AudioManager::GetSoundIsPlaying(Preconsts::AuRotMannequin))
        AudioManager::PlaySoundOne(Preconsts::AuRotMannequin);
    RotBodyParts(axis * rotationSpeed);
    assembleMannequin->ActiveTutorialDrag(false);
}

void BodyPartsMannequin::OnWorldPointerDrag(engine::Vector2) {
    Swing(engine::Input::GetAxis(rotX ? "Mouse X" : "Mouse Y"));
}

void BodyPartsMannequin::RotateBodyPartsCorrect() {
    // The flag must be set before the win is asked for, or CorrectLimbs would miss this limb and
    // the last one home would be refused.
    SetCheckBodyPartsCorrect(true);
    if (assembleMannequin) assembleMannequin->WinMiniGame();
}

void BodyPartsMannequin::RotateOutBodyParts() {
    SetCheckBodyPartsCorrect(false);
}

bool BodyPartsMannequin::OwnNode(engine::Collider* other) const {
    if (!other || other->gameObject()->tag != Preconsts::TagNodeCheckCorrectBodyParts) return false;
    const auto* node = other->gameObject()->GetComponent<NodeCheckCorrectBodyParts>();
    return node && node == nodeCheckCorrectBodyParts.get() && idBodyParts == node->GetIdNodeBodyParts();
}

void BodyPartsMannequin::OnTriggerEnter(engine::Collider* other) {
    if (OwnNode(other)) RotateBodyPartsCorrect();
}

void BodyPartsMannequin::OnTriggerExit(engine::Collider* other) {
    // Only leaving its own node unmakes the limb: brushing past a neighbour's does not.
    if (OwnNode(other)) RotateOutBodyParts();
}
