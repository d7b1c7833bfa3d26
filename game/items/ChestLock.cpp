/*
 * Asks for the key by raising itemWanted with its icon, and leaves the rest to the `have`
 * callback, which unlocks and opens the chest.
 */
#include "game/items/ChestLock.h"

#include "game/audio/AudioManager.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/ObjectExtensions.h"

void ChestLock::ReleaseItem() {
    engine::Ref<ChestLock> self(this);
    GameEvents::ItemWanted wanted{.icon = SpriteItem,
                                  .have =
                                      [self] {
                                          // The answer comes through a callback, so the lock is
                                          // held by Ref and checked before use.
                                          if (self) self->Unlock();
                                      },
                                  .missing = nullptr};
    GameEvents::Current().itemWanted.Invoke(wanted);
}

void ChestLock::Unlock() {
    ObjectExtensions::SetTagObject(gameObject(), "Untagged");
    StopHighlight();
    HideSuggest();
    AudioManager::PlaySoundOne("RotateDoorKnob");
    if (chest) chest->OpenChest();
}
