/*
 * Moves a weight cube through its stages: lifted out by a jump, sent back or released onto a pan,
 * then left to physics until it lies still. Release parents the cube to the pan, works out a free
 * height and jumps there with its collider off; landing hands it to its rigid body. Each update
 * then either counts its time at rest or puts away a cube that has fallen. The stage guards the
 * order: only a `USING` cube can go back or be released, and only a `USED` one settles.
 */
#include "game/minigames/WeightBalance/CubeWeight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/WeightBalance/WeightBalance.h"

void CubeWeight::Awake() {
    TickBehaviour::Awake();
    cubeWeight = this;
}

void CubeWeight::Start() {
    TickBehaviour::Start();
    if (!weightBalance) weightBalance = engine::FindObjectOfType<::WeightBalance>();
}

void CubeWeight::PickCubeWeight() {
    if (weightBalance) weightBalance->PickCubeWeightOn(this);
}

// With no target there is no jump, yet `completed` still runs, at once, so a caller waiting for it
// is not left hanging.
void CubeWeight::ClickCubeWeightPutOnTheScale(engine::Transform* tartgetBack,
                                              std::function<void()> completed) {
    stageCubeWeight = StageCubeWeight::USING;
    if (!tartgetBack) {
        if (completed) completed();
        return;
    }
    engine::Tweens::Jump(transform(), tartgetBack->position(), kLiftHeight, 1, kLiftTime)
        ->OnComplete(std::move(completed));
}

void CubeWeight::BackCubeWeightUsingBeginning(engine::Transform* tartgetBack) {
    if (stageCubeWeight != StageCubeWeight::USING) return;
    if (tartgetBack) engine::Tweens::Jump(transform(), tartgetBack->position(), kLiftHeight, 1, kLiftTime);
    // The stage changes as the jump starts, so a second call during the flight does nothing.
    stageCubeWeight = StageCubeWeight::UNUSED;
}

// Turn, tag and stage change before any movement, so a repeated release is refused while the cube
// is still in the air. `acNumberTarget` also runs at once, on release; only `moveCompleted` waits
// for the landing.
void CubeWeight::ReleaseCubeWeightPutOnTheScale(engine::Transform* parentBalance,
                                                engine::Transform* targetMove,
                                                const std::function<void()>& acSetTurnKinger,
                                                std::function<void()> moveCompleted,
                                                const std::function<void()>& acNumberTarget) {
    if (stageCubeWeight != StageCubeWeight::USING) return;
    if (acSetTurnKinger) acSetTurnKinger();
    ObjectExtensions::SetTagObject(gameObject(), Preconsts::TagUntagged);
    stageCubeWeight = StageCubeWeight::USED;
    // Parenting keeps the world pose, so the cube does not leap before its jump. It also makes the
    // cube a child of the pan, which is why `Landing` has to skip it.
    transform()->SetParent(parentBalance, true);
    engine::Tweens::Scale(transform(), kDropScale, kLiftTime);
    const engine::Vector3 slot =
        Landing(parentBalance, targetMove ? targetMove->position() : transform()->position());
    engine::Ref<CubeWeight> self(this);
    // It passes through what it jumps over: moved by its jump, it would knock the cubes already
    // on the pan off it.
    auto* box = GetComponent<engine::BoxCollider>();
    if (box) box->set_enabled(false);
    engine::Tweens::Jump(transform(), slot, kDropHeight, 1, kLiftTime)->OnComplete([self, moveCompleted] {
        // The callback runs even if the cube has gone meanwhile; only the steps on the cube itself
        // need it alive.
        if (moveCompleted) moveCompleted();
        if (!self) return;
        if (auto* landed = self->GetComponent<engine::BoxCollider>()) landed->set_enabled(true);
        // It settles from rest: the jump's own speed, which the body carried as it was moved,
        // would skid it across the pan and over the rim.
        if (auto* rb = self->GetComponent<engine::Rigidbody>()) {
            rb->isKinematic = false;
            rb->SetVelocity({});
            rb->SetAngularVelocity({});
        }
    });
    if (acNumberTarget) acNumberTarget();
}

// Uses the present world scale, so during the shrink it gives a passing value.
float CubeWeight::HalfHeight() const {
    const auto* box = GetComponent<engine::BoxCollider>();
    return box ? box->size.y * transform()->lossyScale().y / 2 : 0;
}

// Raises the slot above any active cube it would overlap, without moving it sideways. With half
// heights of 0.1 each, `reach` is 0.2: a cube at height 1 less than 0.2 away on both x and z lifts
// the slot to 1.2 plus `kStackGap`. The highest such cube wins.
engine::Vector3 CubeWeight::Landing(engine::Transform* parentBalance, engine::Vector3 slot) const {
    if (!parentBalance) return slot;
    // This cube's half height once shrunk onto the pan.
    const auto* box = GetComponent<engine::BoxCollider>();
    // The shrink has only just begun, so the final size is worked out from `kDropScale` and the
    // pan's scale instead of read from the cube.
    const float half = box ? box->size.y * kDropScale * parentBalance->lossyScale().y / 2 : 0;
    float floor = slot.y;
    for (int i = 0; i < parentBalance->childCount(); ++i) {
        engine::Transform* child = parentBalance->GetChild(i);
        const auto* other = child->gameObject()->GetComponent<CubeWeight>();
        if (!other || other == this || !child->gameObject()->activeSelf()) continue;
        const engine::Vector3 at = child->position();
        const float reach = other->HalfHeight() + half;
        if (std::abs(at.x - slot.x) >= reach || std::abs(at.z - slot.z) >= reach) continue;
        floor = std::max(floor, at.y + reach + kStackGap);
    }
    return {slot.x, floor, slot.z};
}

// Rest has to be unbroken: one frame at or above `kRestSpeed`, in motion or in spin, starts the
// count again from zero.
void CubeWeight::Settle() {
    auto* rb = GetComponent<engine::Rigidbody>();
    if (stageCubeWeight != StageCubeWeight::USED || !rb || rb->isKinematic) {
        resting_ = 0;
        return;
    }
    const bool still =
        rb->velocity().magnitude() < kRestSpeed && rb->angularVelocity().magnitude() < kRestSpeed;
    resting_ = still ? resting_ + engine::Time::deltaTime() : 0;
    // Come to rest, it rides its pan as part of it: a stack left to the physics wobbles apart
    // as the pan rises and falls, and tips its top cubes over the rim.
    if (resting_ >= kRestTime) rb->isKinematic = true;
}

bool CubeWeight::OffItsPan() const {
    if (stageCubeWeight != StageCubeWeight::USED) return false;
    const auto* rb = GetComponent<engine::Rigidbody>();
    engine::Transform* pan = transform()->parent();
    // Still jumping on, or not on a pan at all.
    if (!rb || rb->isKinematic || !pan) return false;
    // The limit is one full cube height below the pan's origin: with a half height of 0.1 and a
    // pan at 1, the cube counts as fallen below 0.8.
    return transform()->position().y < pan->position().y - 2 * HalfHeight();
}

// The world's floor is checked for a cube in any stage, the pan only for a used one. Once switched
// off, the cube no longer raises the slot of later ones, since `Landing` passes over inactive
// children.
void CubeWeight::OnUpdate() {
    const bool lost = transform()->position().y < kLostBelow;
    if (!lost && !OffItsPan()) {
        Settle();
        return;
    }
    engine::Log::Error(gameObject()->name + (lost ? " fell out of the world" : " fell off its pan") +
                       "; it is put away (its weight stays counted)");
    gameObject()->SetActive(false);
}
