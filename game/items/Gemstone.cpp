/*
 * Moves a gem through the carried-item strip by events. A loose gem hides only once its offer has
 * been accepted, and a socket fills only from the callback sent out with its request. Filling
 * shows the placed gem first and then tests the whole set, because the set is read from which
 * placed gems are active.
 */
#include "game/items/Gemstone.h"

#include <algorithm>

#include "game/audio/AudioManager.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/ObjectExtensions.h"

bool Gemstone::PickUpItem() {
    if (!Items::PickUpItem()) return false;
    gameObject()->SetActive(false);
    return true;
}

void Gemstone::ReleaseItem() {
    // Held as a Ref, so the callback does nothing if the socket has gone by the time it runs.
    engine::Ref<Gemstone> self(this);
    // Without the gem the strip plays "Wrong"; nothing else happens.
    GameEvents::ItemWanted wanted{.icon = SpriteItem,
                                  .have =
                                      [self] {
                                          if (self) self->PlaceGem();
                                      },
                                  .missing = nullptr};
    GameEvents::Current().itemWanted.Invoke(wanted);
}

void Gemstone::PlaceGem() {
    AudioManager::PlaySoundOne("ReleaseItems");
    gameObject()->SetActive(false);
    ObjectExtensions::ActiveObj(gemstone, true);
    // The gem shown just above counts in this test; tested earlier, the last socket would find its
    // own gem still hidden.
    if (!SetComplete()) return;
    HideSuggest();
    ObjectExtensions::ActiveObj(key, true);
}

bool Gemstone::SetComplete() const {
    return std::all_of(lstGemstone.begin(), lstGemstone.end(),
                       [](const engine::Ref<engine::GameObject>& gem) { return gem && gem->activeSelf(); });
}
