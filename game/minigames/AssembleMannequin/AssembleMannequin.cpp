/*
 * Runs the mannequin puzzle from entry to the opened door. Swipes never win by themselves: a limb
 * that reaches its node asks for the win, and Takes grants it by counting the flags the limbs
 * keep. WinAll is the ending shared by a played win and the paid hint, which calls it directly and
 * then poses the limbs. The isMinigameComplete flag it sets also stops the limbs from being swung
 * any further.
 */
#include "game/minigames/AssembleMannequin/AssembleMannequin.h"

#include <algorithm>

#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/AssembleMannequin/BodyPartsMannequin.h"
#include "game/minigames/AssembleMannequin/MinigameAssembleMannequin.h"

void AssembleMannequin::InteractItem() {
    // Its glow would wash over the pieces while they are played with.
    StopHighlight();
    engine::Ref<AssembleMannequin> self(this);
    EnterWithHud<MinigameAssembleMannequin>([self] {
        if (self && !self->isTutorialComplete) ObjectExtensions::ActiveObj(self->tutorialDrag, true);
    });
}

int AssembleMannequin::CorrectLimbs() const {
    return static_cast<int>(
        std::count_if(lstBodyPartsMannequin.begin(), lstBodyPartsMannequin.end(),
                      [](const auto& limb) { return limb && limb->GetCheckBodyPartsCorrect(); }));
}

bool AssembleMannequin::Takes(Step step) {
    if (step != Step::Win) return true;
    // The empty test matters because with no limbs 0 == 0 would pass as a win. A null entry adds
    // to the size but not to the count, so 3 correct limbs in a list of 4 are refused.
    return !isMinigameComplete && !lstBodyPartsMannequin.empty() &&
           CorrectLimbs() == static_cast<int>(lstBodyPartsMannequin.size());
}

void AssembleMannequin::WinAll() {
    ActiveArrowTutorials(false);
    HideSuggest();
    isMinigameComplete = true;
    OutMiniGame(nullptr);
    SetBoxCollider(true);
    engine::Ref<AssembleMannequin> self(this);
    // The door starts 1 s after the win and turns for 2.5 s, so it stands open at 3.5 s. The Ref
    // is tested because the mannequin may be gone by then.
    MotionExtensions::DelayTime(kDoorDelay, [self] {
        if (!self) return;
        AudioManager::PlaySoundOne(Preconsts::AuOpenDoor);
        if (self->door) engine::Tweens::LocalRotate(self->door.get(), {0, -90, 0}, kDoorTime);
    });
}

void AssembleMannequin::ReceiveReward() {
    if (isMinigameComplete) return;
    // Completion is set before the limbs move, so a limb that touches its node on the way to its
    // pose cannot bring a second win through Takes.
    WinAll();
    ObjectExtensions::SetTagObject(gameObject(), Preconsts::TagUntagged);
    for (size_t i = 0; i < lstBodyPartsMannequin.size() && i < lstBodyPartsRotWinGame.size(); ++i) {
        BodyPartsMannequin* limb = lstBodyPartsMannequin[i].get();
        if (!limb) continue;
        limb->tempRotBodyParts.z = lstBodyPartsRotWinGame[i];
        engine::Tweens::LocalRotate(limb->transform(), {0, 0, lstBodyPartsRotWinGame[i]}, kPoseTime);
    }
}

void AssembleMannequin::OnBack() {
    SetBoxCollider(true);
    OutMiniGame(nullptr);
}

void AssembleMannequin::ActiveTutorialDrag(bool state) {
    // The first call with false latches the tutorial as done; every later call, such as the one
    // from each drag, returns here.
    if (isTutorialComplete) return;
    ObjectExtensions::ActiveObj(tutorialDrag, state);
    if (!state) isTutorialComplete = true;
}
