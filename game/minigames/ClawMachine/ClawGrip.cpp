/*
 * Picks up, carries and drops one ball at a time. Close chooses the ball and makes its body
 * kinematic, OnFixedUpdate moves it to the grip point each physics step, and Open gives it back to
 * physics. All three work through held_, which is null while the claw is empty.
 */
#include "game/minigames/ClawMachine/ClawGrip.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/ClawMachine/ItemClawMachine.h"

namespace {
// Falls back on the attached body's object, so a collider on a child of the ball still finds it.
ItemClawMachine* BallOf(engine::Collider* c) {
    if (!c) return nullptr;
    if (auto* ball = c->gameObject()->GetComponent<ItemClawMachine>()) return ball;
    engine::Rigidbody* body = c->attachedRigidbody();
    return body ? body->gameObject()->GetComponent<ItemClawMachine>() : nullptr;
}
}  // namespace

void ClawGrip::Close() {
    // Releasing first keeps an earlier ball from staying kinematic, and lets it be chosen again by
    // the search below.
    Open();
    if (!gripPoint) return;
    const engine::Vector3 at = gripPoint->position();
    float nearest = std::numeric_limits<float>::max();
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, reach)) {
        ItemClawMachine* ball = BallOf(c);
        auto* body = ball ? ball->GetComponent<engine::Rigidbody>() : nullptr;
        // A kinematic ball is already held in place by something else, such as a prize being
        // shown, so it is passed over.
        if (!body || body->isKinematic) continue;
        const float d = (ball->transform()->position() - at).magnitude();
        if (d < nearest) {
            nearest = d;
            held_ = body;
        }
    }
    if (engine::Rigidbody* body = held_.get()) body->isKinematic = true;
}

void ClawGrip::Open() {
    engine::Rigidbody* body = held_.get();
    held_.reset();
    if (!body) return;
    body->isKinematic = false;
    // The ball starts its fall from rest instead of keeping the claw's motion.
    body->SetVelocity(engine::Vector3::zero());
}

ItemClawMachine* ClawGrip::Held() const {
    engine::Rigidbody* body = held_.get();
    return body ? body->gameObject()->GetComponent<ItemClawMachine>() : nullptr;
}

void ClawGrip::OnFixedUpdate() {
    engine::Rigidbody* body = held_.get();
    if (body && gripPoint) body->MovePosition(gripPoint->position());
}
