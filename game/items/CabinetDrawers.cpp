/*
 * Toggles the drawer and tweens it to its new depth, untagged until the move completes.
 */
#include "game/items/CabinetDrawers.h"

#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/ObjectExtensions.h"

void CabinetDrawers::InteractItem() {
    Items::InteractItem();
    isUnlocked = !isUnlocked;
    AudioManager::PlaySoundOne("PullDrawer");
    ObjectExtensions::SetTagObject(gameObject(), "Untagged");
    // The target is relative: with distance 1, z goes from 0.2 to 1.2 and back. A use in mid-slide
    // would shift both ends.
    const float z = transform()->localPosition().z + (isUnlocked ? distance : -distance);
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::LocalMoveZ(transform(), z, kSlideTime)->SetEase(engine::Ease::OutBack).OnComplete([self] {
        ObjectExtensions::SetTagObject(self.get(), "Items");
    });
}
