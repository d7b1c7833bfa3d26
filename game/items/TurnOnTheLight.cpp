#include "game/items/TurnOnTheLight.h"

#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/ObjectExtensions.h"

void TurnOnTheLight::Start() {
    TickBehaviour::Start();
    boxCollider = GetComponent<engine::BoxCollider>();
}

void TurnOnTheLight::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    // A player standing in the box before its first frame still switches the row on.
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
    // Entries reported in the step the box went off do nothing.
    if (!boxCollider || !boxCollider->enabled()) return;
    boxCollider->set_enabled(false);
    engine::StartSequence(this, SwitchOn());
}

engine::Sequence TurnOnTheLight::SwitchOn() {
    // By index: the list is the scene's, and a light may go while the row comes on.
    for (size_t i = 0; i < lstLight.size(); ++i) {
        AudioManager::PlaySoundOne("TurnOnTheLight");
        ObjectExtensions::ActiveObj(lstLight[i], true);
        co_await engine::WaitForSeconds{kStep};
    }
}
