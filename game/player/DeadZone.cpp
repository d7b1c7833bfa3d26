/*
 * Turns the entry of a collider tagged "Player" into the playerFell event.
 */
#include "game/player/DeadZone.h"

#include "engine/physics/Collider.h"
#include "game/kernel/GameEvents.h"

void DeadZone::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    GameEvents::Current().playerFell.Invoke();
}
