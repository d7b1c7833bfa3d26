/*
 * Judges each ball that enters the chute. The collider is first traced to its ball, then the chute
 * goes deaf, and only then does the ball count: a bomb is destroyed with a passing effect, while a
 * prize marks completion, is booked to be shown and wins the machine. The delayed steps hold Refs,
 * as their objects may be gone when they run.
 */
#include "game/minigames/ClawMachine/IdentificationItemClawMachine.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/minigames/ClawMachine/ItemClawMachine.h"

namespace {
// The ball a collider belongs to: its own object's, or its body's.
engine::GameObject* BallObject(engine::Collider* other) {
    if (other->gameObject()->GetComponent<ItemClawMachine>()) return other->gameObject();
    engine::Rigidbody* body = other->attachedRigidbody();
    if (body && body->gameObject()->GetComponent<ItemClawMachine>()) return body->gameObject();
    return nullptr;
}
}  // namespace

void IdentificationItemClawMachine::OnTriggerEnter(engine::Collider* other) {
    // Here canCollider set to true means the chute is deaf and contacts are ignored.
    if (!other || canCollider) return;
    engine::GameObject* ball = BallObject(other);
    if (!ball || !ball->CompareTag("Items")) return;
    // Set before the ball is handled, so a ball with several colliders counts once. After a ball
    // at 0 s, another at 1.5 s is ignored and one at 2.5 s is taken.
    canCollider = true;
    engine::Ref<IdentificationItemClawMachine> self(this);
    MotionExtensions::DelayTime(kDeafTime, [self] {
        if (self) self->canCollider = false;
    });
    // BallObject returns only objects that carry this component, so it needs no null test.
    if (ball->GetComponent<ItemClawMachine>()->bomb) return BombExplosion(ball);
    completed(true);
    // This only books the move, so the win below comes at once, while the prize starts out after 1
    // s and arrives at 1.5 s.
    MoveBallToTarget(ball->transform());
    if (ClawMachine* machine = clawMachine.get()) machine->WinMiniGame();
}

void IdentificationItemClawMachine::BombExplosion(engine::GameObject* bomb) {
    AudioManager::PlaySoundOne(Preconsts::AuCannonFodderBomb);
    engine::Destroy(bomb);
    ObjectExtensions::ActiveObj(vfxExplosion, true);
    // The effect is captured by itself, so it is switched off even if this trigger has gone.
    engine::Ref<engine::GameObject> vfx = vfxExplosion;
    MotionExtensions::DelayTime(kExplosionTime, [vfx] { ObjectExtensions::ActiveObj(vfx, false); });
}

void IdentificationItemClawMachine::MoveBallToTarget(engine::Transform* transBall) {
    engine::Ref<engine::Transform> ball(transBall);
    engine::Ref<engine::Transform> target = targetMoveBall;
    // Target and scale are taken now so the delayed step does not need this object; the target's
    // position is read only when the move starts.
    const float scale = scaleBall;
    MotionExtensions::DelayTime(kPresentDelay, [ball, target, scale] {
        engine::Transform* t = ball.get();
        if (!t) return;
        // Physics must let go of the prize first, or gravity would pull against the tweens.
        if (auto* body = t->gameObject()->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
        engine::Tweens::Scale(t, scale, kPresentTime);
        if (target) engine::Tweens::Move(t, target->position(), kPresentTime);
        engine::Tweens::LocalRotate(t, engine::Vector3::zero(), kPresentTime);
    });
}
