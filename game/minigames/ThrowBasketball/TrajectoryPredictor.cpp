/*
 * Steps a throw through short slices of time, casting a ray along each slice, and writes the
 * points into a line renderer. The first hit ends the line and places the marker on the surface;
 * otherwise the line runs until its points are used up. Nothing carries over between calls, so
 * each call redraws the whole path from the launch values it is given.
 */
#include "game/minigames/ThrowBasketball/TrajectoryPredictor.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/Preconsts.h"

void TrajectoryPredictor::Awake() {
    TickBehaviour::Awake();
    if (!trajectoryLine) trajectoryLine = GetComponent<engine::LineRenderer>();
}

void TrajectoryPredictor::PredictTrajectory(const ProjectileProperties& projectile) {
    engine::LineRenderer* line = Line();
    if (!line) return;
    // The full count is set first so that every index written below exists; a hit shortens it
    // afterwards.
    line->SetPositionCount(maxPoints);
    if (maxPoints < 1) return;
    line->SetPosition(0, projectile.initialPosition);
    if (maxPoints < 2) return;
    const float mass = projectile.mass > 0 ? projectile.mass : 1;
    engine::Vector3 v = projectile.direction * (projectile.initialSpeed / mass);
    engine::Vector3 p = projectile.initialPosition;
    const engine::Vector3 g = engine::Physics::gravity();
    // The share of speed left after one step: a drag of 0.4 over 0.025 s keeps 0.99. The clamp
    // stops a large drag from reversing the flight.
    const float keep = std::clamp(1 - projectile.drag * increment, 0.0f, 1.0f);
    // The player's layer is left out, so the player's own body cannot cut the line short.
    const int mask = ~engine::LayerMask::GetMask(Preconsts::LayerPlayer);
    // Step k runs from point k to point k + 1. With 50 points the last step is k = 48, which makes
    // 49 steps or 1.225 s of flight.
    for (int k = 0;; ++k) {
        // Speed changes before position, so gravity already bends the first step: at -25 a level
        // throw drops 0.625 × 0.025, about 0.016, in it.
        v = (v + g * increment) * keep;
        const engine::Vector3 next = p + v * increment;
        const float length = v.magnitude();
        const engine::Vector3 along = length > 0.00001f ? v / length : engine::Vector3::zero();
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(p, along, hit, (next - p).magnitude() * rayOverlap, mask)) {
            // The hit point takes the place of the step's start, so a hit at k = 3 leaves points 0
            // to 3.
            line->SetPositionCount(k + 1);
            line->SetPosition(k, hit.point);
            if (hitMarker) {
                ShowMarker(true);
                hitMarker->SetPosition(hit.point + hit.normal * kMarkerLift);
                hitMarker->SetRotation(engine::Quaternion::LookRotation(hit.normal, engine::Vector3::up()));
            }
            return;
        }
        ShowMarker(false);
        line->SetPosition(k + 1, next);
        p = next;
        if (k + 2 >= maxPoints) return;
    }
}

void TrajectoryPredictor::SetTrajectoryVisible(bool state) {
    if (engine::LineRenderer* line = Line()) line->set_enabled(state);
    ShowMarker(state);
}

bool TrajectoryPredictor::markerShown() const {
    return hitMarker && hitMarker->gameObject()->activeSelf();
}

void TrajectoryPredictor::ShowMarker(bool state) {
    if (hitMarker) hitMarker->gameObject()->SetActive(state);
}
