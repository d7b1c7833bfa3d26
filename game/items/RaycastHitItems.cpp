/*
 * Works out the aimed item every frame and stores it in `selection`, from which the crosshair and
 * a later press both work. A press goes from the button to ChooseNow, which keeps the cooldown,
 * and on to ChooseItems, which clicks the item through IItems. The locked-door line runs apart
 * from this, started by the `doorRefused` event while the component is enabled.
 */
#include "game/items/RaycastHitItems.h"

#include "engine/camera/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/items/Door.h"
#include "game/items/IItems.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"

void RaycastHitItems::Awake() {
    TickBehaviour::Awake();
    engine::DontDestroyOnLoad(gameObject());
    if (btnInteractItems) {
        engine::Ref<RaycastHitItems> self(this);
        btnInteractItems->onClick.Add([self] {
            if (self) self->ChooseNow();
        });
    }
}

void RaycastHitItems::OnEnable() {
    TickBehaviour::OnEnable();
    subscriptions_.Add(&GameEvents::doorRefused, [this](engine::GameObject&) {
        // A second refusal restarts the 1.6 s. Left running, the earlier sequence would hide the
        // text partway through the newer one's time.
        doorLockedLine_.Stop();
        doorLockedLine_ = engine::StartSequence(this, ShowDoorLocked());
    });
}

void RaycastHitItems::OnDisable() {
    TickBehaviour::OnDisable();
    subscriptions_.Clear();
    // Hidden here as well, since ShowDoorLocked may not reach its own last step once the component
    // is off.
    ObjectExtensions::ActiveObj(txtDoorLocked, false);
}

engine::Sequence RaycastHitItems::ShowDoorLocked() {
    ObjectExtensions::ActiveObj(txtDoorLocked, true);
    co_await engine::WaitForSeconds{kDoorLockedSeconds};
    ObjectExtensions::ActiveObj(txtDoorLocked, false);
}

bool RaycastHitItems::SelectionIsLocked() const {
    const Door* door = selection ? selection->gameObject()->GetComponent<Door>() : nullptr;
    return door && door->typeDoor == Door::TypeDoor::DoorLocked;
}

int RaycastHitItems::RaycastMask() {
    return ~engine::LayerMask::GetMask("Player", "NotEffectRaycast");
}

engine::Transform* RaycastHitItems::AimedItem() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ViewportPointToRay({0.5f, 0.5f, 0}), hit, distanceRaycast,
                                  RaycastMask()))
        return nullptr;
    // Only the nearest hit counts: anything else in front of an item hides it.
    return hit.transform && hit.transform->CompareTag(itemsTag) ? hit.transform : nullptr;
}

void RaycastHitItems::OnUpdate() {
    TickBehaviour::OnUpdate();
    engine::Transform* aimed = AimedItem();
    // Stored before the button call below, because SelectionIsLocked reads it to choose the
    // crosshair's colour.
    selection = aimed;
    ActiveBtnChooseItems(aimed != nullptr);
    GameEvents::Current().itemAimed.Invoke(aimed != nullptr);
}

void RaycastHitItems::ActiveBtnChooseItems(bool state) {
    const engine::Color aimed =
        SelectionIsLocked() ? engine::Color::FromBytes(230, 50, 40) : engine::Color::green();
    if (imgBullsEye) imgBullsEye->color = state ? aimed : engine::Color::white();
    if (btnInteractItems) ObjectExtensions::ActiveObj(btnInteractItems->gameObject(), state);
}

void RaycastHitItems::ChooseNow() {
    if (canDrop) return;
    ChooseItems();
    // The cooldown starts even when the press found no selection, as ChooseItems returns without
    // saying so. While this is true, ChooseNow drops further presses; they are not queued.
    canDrop = true;
    engine::Ref<RaycastHitItems> self(this);
    MotionExtensions::DelayTime(kPressCooldown, [self] {
        if (self) self->canDrop = false;
    });
}

void RaycastHitItems::ChooseItems() {
    // The selection dates from the last update, and its object may have gone since.
    if (!selection) return;
    if (auto* item = selection->gameObject()->GetComponent<IItems>()) item->ClickItems();
}
