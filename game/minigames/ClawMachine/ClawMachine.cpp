/*
 * Takes the claw machine from entry through changes of view to a win, a loss or the paid hint. The
 * object's tag doubles as its record: InteractItem sets it to "Untagged", and OnEnable looks for
 * that to decide whether to set the machine back. Win and loss both put away the suggestion and
 * the second camera before leaving; a loss then opens the door and wakes the monster.
 */
#include "game/minigames/ClawMachine/ClawMachine.h"

#include <algorithm>

#include "game/audio/AudioManager.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ClawMachine/MiniGameClawMachine.h"
#include "game/monsters/MonsterAIBehavior.h"

void ClawMachine::Start() {
    MiniGameInMap::Start();
}

void ClawMachine::OnEnable() {
    MiniGameInMap::OnEnable();
    if (!gameObject()->CompareTag("Untagged")) return;
    // Done before the completion test, so the monster is put away for a won machine too.
    if (MonsterAIBehavior* monster = monsterAIBehavior.get()) monster->gameObject()->SetActive(false);
    if (isMinigameComplete) return;
    gameObject()->tag = "Items";
    // The shared entry took the machine out of aiming by its box too.
    SetBoxCollider(true);
    if (Door* d = door.get()) d->CloseDoor(0, kDoorTime, nullptr);
}

void ClawMachine::InteractItem() {
    EnterWithHud<MiniGameClawMachine>();
    // Without a HUD the entry stops here, leaving the rope and the tag as they were.
    if (!minigameInMap) return;
    DisplaySuggest();
    // Played, it is no longer something to notice.
    StopHighlight();
    SetRopeKinematic(false);
    gameObject()->tag = "Untagged";
}

void ClawMachine::ChangeCamClawMachine() {
    // Read once before either camera changes. With cam2 on, `side` is true, so cam goes on and
    // cam2 off; the next call reverses it.
    const bool side = GetCam2Active();
    ObjectExtensions::ActiveObj(cam, side);
    ObjectExtensions::ActiveObj(cam2, !side);
}

bool ClawMachine::GetCam2Active() const {
    return cam2 && cam2->activeSelf();
}

void ClawMachine::OnWin() {
    AudioManager::StopSounds(Preconsts::AuTicTac10s);
    HideSuggest();
    // The game can end while the second view is showing, so that camera is switched off here and
    // not left to the shared exit.
    ObjectExtensions::ActiveObj(cam2, false);
    OutMiniGame(nullptr);
    ActivePopupFindTheMagicDoor(true);
}

void ClawMachine::OnLose() {
    HideSuggest();
    ObjectExtensions::ActiveObj(cam2, false);
    OutMiniGame(nullptr);
    AudioManager::PlaySoundOne(Preconsts::AuCloseDoorFlash);
    engine::Ref<MonsterAIBehavior> monster = monsterAIBehavior;
    // The monster is made active before the door is turned; its chase waits for the callback given
    // to RotDoor, which tests the Ref again.
    if (monster) monster->gameObject()->SetActive(true);
    if (Door* d = door.get())
        d->RotDoor(kDoorOpenAngle, kDoorTime, [monster] {
            if (monster) monster->SetMonsterAIState(MonsterAIState::Chase);
        });
    engine::Ref<ClawMachine> self(this);
    MotionExtensions::DelayTime(kRopeSettle, [self] {
        if (self) self->SetRopeKinematic(true);
    });
}

void ClawMachine::ReceiveReward() {
    WinMiniGame();
    ActiveArrowTutorials(false);
    // The shorter list sets the count: 4 prizes and 3 places set out 3 prizes.
    const size_t n = std::min(lstRewardClawMachine.size(), lstPosReceiveReward.size());
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* prize = lstRewardClawMachine[i].get();
        engine::Transform* at = lstPosReceiveReward[i].get();
        if (!prize || !at) continue;
        // Kinematic, the prize stays where it is put instead of falling or being pushed away.
        if (auto* body = prize->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
        engine::Transform* t = prize->transform();
        t->SetLocalScale(engine::Vector3::one());
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetPosition(at->position());
    }
}

void ClawMachine::SetRopeKinematic(bool state) {
    for (const auto& body : lstRbRope)
        if (body) body->isKinematic = state;
}
