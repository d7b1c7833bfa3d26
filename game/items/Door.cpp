#include "game/items/Door.h"

#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/player/CameraShake.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelTransition.h"
#include "game/ui/PanelTutorials.h"
#include "game/ui/UIManager.h"
// The exit stops the hint timer, which lives with the guidance.
#include "game/guidance/ShowSuggestController.h"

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
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    if (!hud) return;
    engine::Ref<Door> self(this);
    hud->SetItemRelease(
        SpriteItem,
        [self] {
            if (!self) return;
            self->DisplaySuggest();
            self->HideSuggest();
            self->OpenDoorKey(nullptr);
            if (PanelTutorials* tutorial = UIManager::Panel<PanelTutorials>()) tutorial->EndTutorialDoor();
        },
        [self] {
            if (self) engine::StartSequence(self.get(), self->LockedRattle());
        });
}

void Door::RotDoor(float rotY, float timeRot, std::function<void()> comple) {
    rotDoor =
        MotionExtensions::DLocalRotTrans(door.get(), engine::Vector3(0, rotY, 0), timeRot, std::move(comple));
}

void Door::CloseDoor(float rotY, float timeRot, std::function<void()> comple) {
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
    auto swing = [self, comple] {
        if (!self) return;
        AudioManager::PlaySoundOne("OpenDoor");
        self->RotDoor(self->rotAndDistanceMoveDoor, self->timeRotOrMoveDoor, comple);
    };
    AudioManager::PlaySoundOne("RotateDoorKnob");
    if (!key) {
        swing();
        return;
    }
    key->gameObject()->SetActive(true);
    engine::Tweens::LocalRotate(key.get(), engine::Vector3(0, -90, 0), kKeyTurnTime)->OnComplete(swing);
}

engine::Sequence Door::LockedRattle() {
    AudioManager::PlaySoundOne("Wrong");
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

void Door::ReleaseDoorMagic() {
    // The way out is found: no hint may open over the walk through.
    ShowSuggestController::StopIfAny();
    if (cam) cam->gameObject()->SetActive(true);
    if (GameController* controller = GameController::Instance())
        controller->ChangeCam(false, kChangeCamTime, nullptr);
    engine::Ref<Door> self(this);
    OpenDoorKey([self] {
        if (self) self->PullThrough();
    });
}

void Door::PullThrough() {
    AudioManager::PlaySoundOne("Windy");
    ObjectExtensions::ActiveObj(vfx, true);
    if (cam) {
        cam->ShakeCamera(false, kShakeTime, kShakeStrength, nullptr);
        if (posMoveCam)
            engine::Tweens::Move(cam->transform(), posMoveCam->position(), kPullTime)
                ->SetEase(engine::Ease::InElastic);
    }
    MotionExtensions::DelayTime(kBlackCloseDelay, [] {
        PanelTransition* transition = UIManager::ShowPanel<PanelTransition>(kBlackCloseFade);
        if (!transition) return;
        transition->ShowTransition("BlackClose", [] {
            if (GameController* controller = GameController::Instance()) controller->NextMapInGame();
        });
    });
}
