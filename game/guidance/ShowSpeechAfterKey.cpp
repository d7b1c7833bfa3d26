/*
 * Listens for picked-up keys while enabled and, on the matching one, hides its listed objects,
 * switches itself off and passes its lines to ShowSpeech::Speak.
 */
#include "game/guidance/ShowSpeechAfterKey.h"

#include "game/guidance/ShowSpeech.h"
#include "game/items/Items.h"
#include "game/kernel/ObjectExtensions.h"

void ShowSpeechAfterKey::OnEnable() {
    TickBehaviour::OnEnable();
    subscriptions_.Add(&GameEvents::keyPickedUp, [this](engine::GameObject& key) { KeyPickedUp(key); });
}

void ShowSpeechAfterKey::OnDisable() {
    TickBehaviour::OnDisable();
    subscriptions_.Clear();
}

void ShowSpeechAfterKey::KeyPickedUp(engine::GameObject& key) {
    const Items* item = key.GetComponent<Items>();
    // With no spriteKey set nothing matches, so an item without a picture cannot set this off.
    if (!item || !spriteKey || item->SpriteItem != spriteKey) return;
    for (const auto& gone : lstObjHide) ObjectExtensions::ActiveObj(gone, false);
    gameObject()->SetActive(false);
    ShowSpeech::Speak(lstSpeech, nullptr);
}
