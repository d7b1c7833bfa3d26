/*
 * Handles the use of a door by its type: one asks for a key, one only rattles, and one ends the
 * map. The key request goes out as an itemWanted event whose callbacks either open the door or
 * rattle it. Key doors and end doors share OpenDoorKey, which turns the key if there is one and
 * then swings the door, and the end door continues into PullThrough afterwards. The object's tag
 * decides whether the door can be used, so each path sets it with care.
 */
#include "game/items/Door.h"

#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/player/CameraShake.h"

void Door::Start() {
    Items::Start();
    // A tutorial door is authored untagged and opens up when its key is picked up, unless
    // the tutorial was done in an earlier game.
    if (!doorTutorials) return;
    GameManager* manager = GameManager::Instance();
    if (manager && manager->Tutorials()) ObjectExtensions::SetTagObject(gameObject(), "Items");
}

void Door::InteractItem() {
    Items::InteractItem();
    switch (typeDoor) {
        case TypeDoor::DoorNeedKey:
            UseKey();
            break;
        case TypeDoor::DoorLocked:
            engine::StartSequence(this, LockedRattle());
            break;
        case TypeDoor::DoorEndMap:
            ReleaseDoorMagic();
            break;
        case TypeDoor::None:
            break;
    }
}

void Door::UseKey() {
    engine::Ref<Door> self(this);
    GameEvents::ItemWanted wanted{.icon = SpriteItem,
                                  .have =
                                      [self] {
                                          if (!self) return;
                                          self->DisplaySuggest();
                                          self->HideSuggest();
                                          self->OpenDoorKey(nullptr);
                                          GameEvents::Current().doorUnlocked.Invoke(*self->gameObject());
                                      },
                                  .missing =
                                      [self] {
                                          // A missing key gives the same rattle as a locked door,
                                          // which makes the door usable again at its end.
                                          if (self) engine::StartSequence(self.get(), self->LockedRattle());
                                      }};
    GameEvents::Current().itemWanted.Invoke(wanted);
}

// Keeps the new tween in rotDoor so that CancelRotDoor can kill it; a swing already under way is
// not stopped here.
void Door::RotDoor(float rotY, float timeRot, std::function<void()> comple) {
    rotDoor =
        MotionExtensions::DLocalRotTrans(door.get(), engine::Vector3(0, rotY, 0), timeRot, std::move(comple));
}

void Door::CloseDoor(float rotY, float timeRot, std::function<void()> comple) {
    // The running swing is killed first, or two tweens would turn the same door towards different
    // angles.
    CancelRotDoor();
    RotDoor(rotY, timeRot, std::move(comple));
}

void Door::CancelRotDoor() {
    if (rotDoor) rotDoor->Kill();
}

void Door::OpenDoorKey(std::function<void()> comple) {
    // Opened for good: never aimed at again, so it no longer glows as something to use.
    ObjectExtensions::SetTagObject(gameObject(), "Untagged");
    StopHighlight();
    engine::Ref<Door> self(this);
    // Put in a callback because it may run only after the key has turned, by which time the door
    // may be gone.
    auto swing = [self, comple = std::move(comple)] {
        if (!self) return;
        AudioManager::PlaySoundOne("OpenDoor");
        self->RotDoor(self->rotAndDistanceMoveDoor, self->timeRotOrMoveDoor, comple);
    };
    AudioManager::PlaySoundOne("RotateDoorKnob");
    if (!key) {
        // A door without a key model has no turn to wait for and swings at once.
        swing();
        return;
    }
    // The key model has to be active before it turns, so that the turn is seen in the lock.
    key->gameObject()->SetActive(true);
    engine::Tweens::LocalRotate(key.get(), engine::Vector3(0, -90, 0), kKeyTurnTime)->OnComplete(swing);
}

// Swings the door between -1 and 1 degrees, waiting one step after each turn so that the next
// starts as the last ends. The final turn goes back to 0, and its completion restores the "Items"
// tag.
engine::Sequence Door::LockedRattle() {
    AudioManager::PlaySoundOne("Wrong");
    GameEvents::Current().doorRefused.Invoke(*gameObject());
    // Not clickable while it shakes.
    ObjectExtensions::SetTagObject(gameObject(), "Untagged");
    for (int i = 0; i < kRattleCount; ++i) {
        RotDoor(-1, kRattleStep, nullptr);
        co_await engine::WaitForSeconds{kRattleStep};
        RotDoor(1, kRattleStep, nullptr);
        co_await engine::WaitForSeconds{kRattleStep};
    }
    engine::Ref<engine::GameObject> self(gameObject());
    RotDoor(0, kRattleStep, [self] { ObjectExtensions::SetTagObject(self.get(), "Items"); });
}

// Runs the exit in order: camera on, exitDoorOpened raised, then the door opened, with PullThrough
// held back until the swing is over.
void Door::ReleaseDoorMagic() {
    if (cam) cam->gameObject()->SetActive(true);
    GameEvents::Current().exitDoorOpened.Invoke(kChangeCamTime);
    engine::Ref<Door> self(this);
    OpenDoorKey([self] {
        if (self) self->PullThrough();
    });
}

void Door::PullThrough() {
    AudioManager::PlaySoundOne("Windy");
    ObjectExtensions::ActiveObj(vfx, true);
    if (cam) {
        // Shake and pull start together; without a posMoveCam the camera shakes but is not moved.
        cam->ShakeCamera(false, kShakeTime, kShakeStrength, nullptr);
        if (posMoveCam)
            engine::Tweens::Move(cam->transform(), posMoveCam->position(), kPullTime)
                ->SetEase(engine::Ease::InElastic);
    }
    // The delayed call captures nothing, so exitReached does not depend on the door still
    // existing.
    MotionExtensions::DelayTime(kBlackCloseDelay,
                                [] { GameEvents::Current().exitReached.Invoke(kBlackCloseFade); });
}
