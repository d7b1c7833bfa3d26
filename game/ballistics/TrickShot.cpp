#include "game/ballistics/TrickShot.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Templates.h"
#include "engine/sequence/Sequence.h"
#include "game/ballistics/BallisticPathFollow.h"
#include "game/ballistics/BallisticsData.h"

using engine::Vector3;

namespace {

constexpr float kProjectileLifetime = 5.0f;

engine::Sequence Expire(engine::Ref<engine::GameObject> projectile) {
    co_await engine::WaitForSeconds{kProjectileLifetime};
    if (projectile) engine::Destroy(projectile.get());
}

}  // namespace

void TrickShot::Awake() {
    TickBehaviour::Awake();
    // Taken at creation rather than on the first frame, so that a prediction asked for before
    // then has a launcher to start from.
    selfTransform = transform();
}

void TrickShot::Predict() {
    engine::Transform* launcher = selfTransform.get();
    BallisticsData shot{launcher->forward() * speed, radius};
    prediction.clear();
    prediction.push_back(shot.Predict(launcher->position(), nullptr, resolution, distance, collisionLayers,
                                      constantAcceleration));
    float flown = prediction.back().flightDistance;
    for (int bounce = 0; bounce < bounces && prediction.back().impact; ++bounce) {
        const BallisticPath& last = prediction.back();
        const PathEntry& end = last.steps.back();
        BallisticsData rebound{
            Vector3::Reflect(end.velocity, last.impact->hit.normal) * (1.0f - bounceDamping), radius};
        float limit = distanceIsTotalLength ? distance - flown : distance;
        // Leaving the surface it bounces off, the next segment must not stop on it at once.
        BallisticPath next = rebound.Predict(end.position, last.impact->collider.get(), resolution, limit,
                                             collisionLayers, constantAcceleration);
        flown += next.flightDistance;
        prediction.push_back(std::move(next));
    }
}

BallisticPathFollow* TrickShot::Shoot() {
    engine::Transform* launcher = selfTransform.get();
    engine::GameObject* copy = engine::Instantiate(templateName, launcher->position(), launcher->rotation());
    if (!copy) return nullptr;
    auto* follower = copy->GetComponent<BallisticPathFollow>();
    if (!follower) {
        engine::Log::Error("TrickShot: template \"" + templateName + "\" has no BallisticPathFollow");
        engine::Destroy(copy);
        return nullptr;
    }
    follower->projectile = {launcher->forward() * speed, radius};
    follower->path = prediction;
    // Destroyed, not just deactivated, so that shots do not pile up; and timed on the
    // projectile, so that hiding the launcher does not leave it flying for ever.
    engine::StartSequence(follower, Expire(copy));
    return follower;
}
