/*
 * When the player enters, the trigger switches its own object off and plays the scene chosen by
 * stateMonsterJumpscare. The scenes steer the monster by writing commands to its
 * MonsterAIBehavior, and leave later steps to delayed calls or the door's callback. Those
 * callbacks capture Refs and copied values instead of `this`, so they do not depend on the trigger
 * still existing when they run.
 */
#include "game/monsters/MonsterJumpscare.h"

#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/items/Door.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/player/CamPlayer.h"

void MonsterJumpscare::OnEnable() {
    TickBehaviour::OnEnable();
    // The monster to be stopped is brought into play as soon as the trigger is enabled, before the
    // player can walk in.
    if (stateMonsterJumpscare == StateMonsterJumpscare::StopMonsterChase)
        ObjectExtensions::ActiveObj(monsterChase, true);
}

void MonsterJumpscare::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Preconsts::TagPlayer)) return;
    // Once per map visit: a reactivated map does not re-arm a trigger that switched itself off.
    gameObject()->SetActive(false);
    switch (stateMonsterJumpscare) {
        case StateMonsterJumpscare::HideAfterAfewSeconds:
            HideAfterAFewSeconds();
            break;
        case StateMonsterJumpscare::LookMonsterAndChase:
            LookMonsterAndChase();
            break;
        case StateMonsterJumpscare::StopMonsterChase:
            StopMonsterChase();
            break;
        case StateMonsterJumpscare::None:
            break;
    }
}

void MonsterJumpscare::HideAfterAFewSeconds() {
    AudioManager::PlaySoundOne(nameSoundJumpscare);
    MonsterAIBehavior* monster = monsterAIBehavior.get();
    if (monster) {
        // MoveToTarget does nothing without a target, so the point is handed over along with the
        // command.
        monster->SetTransRotMonster(targetMove.get());
        monster->SetMonsterAIState(MonsterAIState::MoveToTarget);
    }
    if (GameController* game = GameController::Instance(); game && game->CamPlayer())
        game->CamPlayer()->ShakeCam(true, kShakeTime, kShakeStrength);
    engine::Ref<engine::GameObject> body = monster ? monster->gameObject() : nullptr;
    // The time counts from the trigger, not from arrival: after timeLookMonsterOrHide the monster
    // vanishes wherever it is on its run.
    MotionExtensions::DelayTime(timeLookMonsterOrHide, [body] { ObjectExtensions::ActiveObj(body, false); });
}

void MonsterJumpscare::LookMonsterAndChase() {
    MonsterAIBehavior* monster = monsterAIBehavior.get();
    engine::Ref<MonsterAIBehavior> chaser = monster;
    // Waking an inactive monster runs its OnEnable, which resets its command to StandStill, so it
    // holds still for the close-up. A command given before this line would be lost.
    if (monster) monster->gameObject()->SetActive(true);
    ObjectExtensions::ActiveObj(camLookMonster, true);
    if (GameController* game = GameController::Instance()) game->ChangeCam(false, kChangeCamTime, nullptr);
    engine::Ref<engine::GameObject> cam = camLookMonster;
    const float wait = timeWaitChase;
    // With the default times the close-up lasts 1 s, then the view takes 0.5 s to blend back while
    // the 0.5 s wait runs, so the chase starts 1.5 s after the trigger as the player's view
    // returns.
    MotionExtensions::DelayTime(timeLookMonsterOrHide, [chaser, cam, wait] {
        AudioManager::PlayMusic(Preconsts::AuBGChase);
        AudioManager::StopMusic(Preconsts::AuBGIngame);
        ObjectExtensions::ActiveObj(cam, false);
        if (GameController* game = GameController::Instance()) game->ChangeCam(true, kChangeCamTime, nullptr);
        MotionExtensions::DelayTime(wait, [chaser] {
            // The monster may be gone by the time both waits are over.
            if (chaser) chaser->SetMonsterAIState(MonsterAIState::Chase);
        });
    });
}

void MonsterJumpscare::StopMonsterChase() {
    AudioManager::StopMusic(Preconsts::AuBGChase);
    AudioManager::PlayMusic(Preconsts::AuBGIngame);
    MonsterAIBehavior* monster = monsterAIBehavior.get();
    if (monster) monster->SetMonsterAIState(MonsterAIState::StandStill);
    ::Door* slam = door.get();
    // Without a door the scene ends here, with the monster standing still but not hidden.
    if (!slam) return;
    AudioManager::PlaySoundOne(Preconsts::AuCloseDoorFlash);
    engine::Ref<engine::GameObject> body = monster ? monster->gameObject() : nullptr;
    // Hiding the monster is left to the door's callback, since doing it here would make it vanish
    // before the door has begun to close.
    slam->CloseDoor(0, kSlamTime, [body] { ObjectExtensions::ActiveObj(body, false); });
}
