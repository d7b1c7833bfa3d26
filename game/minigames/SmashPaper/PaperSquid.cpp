/*
 * Moves a tile between being carried (kinematic) and flying under physics, and answers the first
 * touch of a throw with an upward impulse. SetForceBouncePaper arms that kick by storing its
 * strength and clearing canCollider; OnCollisionEnter spends it by setting the flag again, so a
 * kick needs a fresh arming.
 */
#include "game/minigames/SmashPaper/PaperSquid.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/Preconsts.h"

void PaperSquid::Awake() {
    rb = gameObject()->GetComponent<engine::Rigidbody>();
    posMade_ = transform()->position();
}

void PaperSquid::SmashPaper(engine::Vector3 velocity) {
    // Dynamic first: physics does not move a kinematic body by its velocity.
    SetIsKinematicPaper(false);
    SetVelocPaper(velocity);
}

void PaperSquid::SetIsKinematicPaper(bool state) {
    if (rb) rb->isKinematic = state;
}

void PaperSquid::SetVelocPaper(engine::Vector3 velocity) {
    if (rb) rb->SetVelocity(velocity);
}

void PaperSquid::LieStill() {
    SetIsKinematicPaper(false);
    if (!rb) return;
    rb->SetVelocity({0, 0, 0});
    rb->SetAngularVelocity({0, 0, 0});
}

void PaperSquid::SetForceBouncePaper(float force) {
    canCollider = false;
    forcePaper = force;
}

void PaperSquid::OnCollisionEnter(const engine::Collision& collision) {
    // Only a tile marked poundingPaper reacts, so the thrown tile ignores the same contact.
    if (!poundingPaper || canCollider || !collision.gameObject ||
        collision.gameObject->tag != Preconsts::TagPaperSquid)
        return;
    AudioManager::PlaySoundOne(Preconsts::AuSmashPaper);
    canCollider = true;
    if (rb) rb->AddForce({0, forcePaper, 0}, engine::ForceMode::Impulse);
}

void PaperSquid::Update() {
    if (transform()->position().y > kLostBelow) return;
    engine::Log::Error(gameObject()->name + ": fell out of the world; put back where it was made");
    // Without this it would go on falling from posMade_ at the speed it had gathered.
    SetVelocPaper({0, 0, 0});
    transform()->SetPosition(posMade_);
}
