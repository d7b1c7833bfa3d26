#include "game/minigames/WeightBalance/HangingPan.h"

#include "engine/time/Time.h"

void HangingPan::OnEnable() {
    TickBehaviour::OnEnable();
    Settle();
}

engine::Vector3 HangingPan::RestPosition() const {
    engine::Transform* beam = transform()->parent();
    engine::Transform* upright = level.get();
    if (!beam || !upright) return transform()->position();
    return beam->TransformPoint(hook) - upright->up() * drop;
}

void HangingPan::Settle() {
    sway_ = {};
    at_ = RestPosition();
    transform()->SetPosition(at_);
    if (level) transform()->SetRotation(level->rotation());
}

void HangingPan::OnLateUpdate() {
    if (!level) return;
    // The beam's roll carries the pan round with it as its child; it is put back where it was
    // swaying, and goes on from there.
    const float dt = engine::Time::deltaTime();
    if (dt > 0) at_ = engine::Vector3::SmoothDamp(at_, RestPosition(), sway_, kSway, dt);
    transform()->SetPosition(at_);
    transform()->SetRotation(level->rotation());
}
