/*
 * Puts a ball that has fallen below `lowestY` back at `home` on the next fixed step, at rest, so
 * the speed of its fall does not carry over.
 */
#include "game/minigames/ClawMachine/ItemClawMachine.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

void ItemClawMachine::OnFixedUpdate() {
    if (!home || transform()->position().y >= lowestY) return;
    engine::Log::Error(gameObject()->name + " left the claw machine; it is put back inside");
    transform()->SetPosition(home->position());
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(engine::Vector3::zero());
        body->SetAngularVelocity(engine::Vector3::zero());
    }
}
