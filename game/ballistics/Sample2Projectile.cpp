#include "game/ballistics/Sample2Projectile.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

namespace {
constexpr float kLifeAfterPath = 4.0f;
}  // namespace

void Sample2Projectile::Start() {
    TickBehaviour::Start();
    selfBody = GetComponent<engine::Rigidbody>();
    if (!selfBody) return;
    // The follower moves it: nothing may slow or push it while it flies the path.
    selfBody->drag = 0.0f;
    selfBody->angularDrag = 0.0f;
    selfBody->isKinematic = true;
}

void Sample2Projectile::OnPathEnd(engine::Vector3) {
    engine::StartSequence(this, KillLater());
}

engine::Sequence Sample2Projectile::KillLater() {
    co_await engine::WaitForSeconds{kLifeAfterPath};
    TimeKill();
}

void Sample2Projectile::TimeKill() {
    engine::Destroy(gameObject());
}
