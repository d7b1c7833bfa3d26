/*
 * Keeps carried items as counts in a row of slots and finds a slot by comparing icon pointers. A
 * pick-up chooses the slot, raises its count at once and then flies the icon there, so the
 * animation is only for show and can be cut short without losing an item. A release first runs the
 * inventory check, which leaves the slot's index in `countRelease`, then takes one from that slot
 * and calls back.
 */
#include "game/items/ItemUIControl.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"

void ItemUIControl::Awake() {
    TickBehaviour::Awake();
    // Slots already in the list count towards the eight, so only the shortfall is built.
    while (lstItemsPickUp.size() < kSlotCount) {
        engine::GameObject* go = engine::Instantiate(itemPickUpPrefab, content.get());
        ItemPickUp* slot = go ? go->GetComponent<ItemPickUp>() : nullptr;
        if (!slot) {
            engine::Log::Error("ItemUIControl: the slot template \"" + itemPickUpPrefab +
                               "\" makes no ItemPickUp");
            // The list has not grown, so trying again could loop for ever; the strip stays with
            // the slots made so far.
            return;
        }
        go->name = "ItemPickUp " + std::to_string(lstItemsPickUp.size());
        slot->ResetItems();
        lstItemsPickUp.push_back(slot);
    }
}

void ItemUIControl::InitItemUIControl() {
    if (imgItemFly) imgItemFly->gameObject()->SetActive(false);
}

void ItemUIControl::ResetItem() {
    for (auto& slot : lstItemsPickUp)
        if (slot) slot->ResetItems();
}

ItemPickUp* ItemUIControl::SlotFor(const std::shared_ptr<engine::Picture>& sprite) const {
    // Two passes, so a kind already held is found before a free slot is considered: with slot 0
    // free and slot 1 showing this icon, slot 1 is returned.
    for (auto& slot : lstItemsPickUp)
        if (slot && slot->InUse() && slot->GetSpriteItem() == sprite) return slot.get();
    for (auto& slot : lstItemsPickUp)
        if (slot && !slot->InUse()) return slot.get();
    return nullptr;
}

bool ItemUIControl::PickUpItems(const std::shared_ptr<engine::Picture>& sprite) {
    // An item without an icon has no kind to count.
    ItemPickUp* slot = sprite ? SlotFor(sprite) : nullptr;
    if (!slot) {
        AudioManager::PlaySoundOne("Wrong");
        return false;
    }
    slot->UpdateItemPick(sprite);
    // Set before FlyItem, which copies it for the second half of the flight.
    targetFly = slot->imgIconItem;
    FlyItem(sprite);
    return true;
}

void ItemUIControl::FlyItem(const std::shared_ptr<engine::Picture>& sprite) {
    engine::Image* fly = imgItemFly.get();
    if (!fly) return;
    engine::Transform* t = fly->transform();
    fly->gameObject()->SetActive(true);
    fly->sprite = sprite;
    fly->SetNativeSize();
    // A pick-up during the last one's flight starts over from the centre.
    engine::Tweens::Rewind(t);
    engine::Tweens::Kill(t);
    t->SetLocalScale(engine::Vector3::zero());
    t->SetLocalPosition(engine::Vector3::zero());

    engine::Ref<engine::Transform> flying(t);
    engine::Ref<engine::Image> target = targetFly;
    // The flight takes two halves of 0.5 s. In the first the icon grows from nothing to three
    // times its size at the centre, and the end of that growth starts the move.
    engine::Tweens::Scale(t, engine::Vector3(3, 3, 0), kFlyTime)->OnComplete([flying, target] {
        // The slot's place is read on arrival: the strip lays a newly shown slot out late.
        if (flying && target) engine::Tweens::Move(flying.get(), target->transform()->position(), kFlyTime);
    });
    engine::Ref<engine::GameObject> flyObject(fly->gameObject());
    // Waits out the first half, then shrinks the icon to normal size while it travels; at about 1
    // s it is hidden.
    engine::Tweens::Scale(t, engine::Vector3(1, 1, 0), kFlyTime)->SetDelay(kFlyTime).OnComplete([flyObject] {
        if (flyObject) flyObject->SetActive(false);
    });
}

// Also records the slot's index in `countRelease` for ReleaseItem. A failed check leaves the
// earlier index there, so the index means something only after a true result.
bool ItemUIControl::CheckHaveItemInInventory(const std::shared_ptr<engine::Picture>& sprite) {
    for (size_t i = 0; i < lstItemsPickUp.size(); ++i) {
        ItemPickUp* slot = lstItemsPickUp[i].get();
        if (slot && slot->InUse() && slot->GetCountItemCur() > 0 && slot->GetSpriteItem() == sprite) {
            countRelease = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void ItemUIControl::ReleaseItem(const std::shared_ptr<engine::Picture>& sprite,
                                const std::function<void()>& haveItem,
                                const std::function<void()>& haventItem) {
    if (CheckHaveItemInInventory(sprite)) {
        // The item is taken before `haveItem` runs, so a callback that looks at the strip sees the
        // lower count.
        lstItemsPickUp[static_cast<size_t>(countRelease)]->UpdateItemRelease();
        if (haveItem) haveItem();
        return;
    }
    AudioManager::PlaySoundOne("Wrong");
    if (haventItem) haventItem();
}
