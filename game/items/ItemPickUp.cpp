/*
 * Keeps a slot's count, label, icon and active state in step. Filling goes through
 * ReappointmentItems and emptying through ResetItems, and both redraw the label through
 * SetUpdateTxtCountItem, as UpdateItemRelease does after counting down.
 */
#include "game/items/ItemPickUp.h"

#include <string>

#include "engine/scene/GameObject.h"

void ItemPickUp::UpdateItemPick(const std::shared_ptr<engine::Picture>& sprite) {
    // ResetItems leaves the count at 0, so the first pick-up into a freed slot shows 1.
    ReappointmentItems(sprite, coutItemCur + 1);
}

void ItemPickUp::UpdateItemRelease() {
    --coutItemCur;
    SetUpdateTxtCountItem();
    if (coutItemCur <= 0) ResetItems();
}

void ItemPickUp::ResetItems() {
    if (imgIconItem) imgIconItem->sprite = nullptr;
    coutItemCur = 0;
    SetUpdateTxtCountItem();
    gameObject()->SetActive(false);
}

void ItemPickUp::ReappointmentItems(const std::shared_ptr<engine::Picture>& sprite, int countCur) {
    gameObject()->SetActive(true);
    coutItemCur = countCur;
    SetUpdateTxtCountItem();
    if (imgIconItem) {
        imgIconItem->sprite = sprite;
        if (sprite) imgIconItem->SetNativeSize();
    }
}

void ItemPickUp::SetUpdateTxtCountItem() {
    if (txtCountItem) txtCountItem->text = std::to_string(coutItemCur);
}

void ItemPickUp::CheckCanReleaseItem(const std::shared_ptr<engine::Picture>& sprite,
                                     const std::function<void()>& acRelease) {
    // Icons match by being the same picture object, so two pictures with equal content count as
    // different kinds.
    if (InUse() && coutItemCur > 0 && GetSpriteItem() == sprite && acRelease) acRelease();
}

std::shared_ptr<engine::Picture> ItemPickUp::GetSpriteItem() const {
    return imgIconItem ? imgIconItem->sprite : nullptr;
}

bool ItemPickUp::InUse() const {
    return gameObject()->activeSelf();
}
