/*
 * Stores a launch as one velocity vector, from which speed, direction and rotation are derived.
 * Aiming solves for an arc at the current speed and then turns that vector, so the speed must be
 * set before aiming. Prediction hands the same vector to a stepped cast and changes nothing here.
 */
#include "game/ballistics/BallisticsData.h"

#include "engine/physics/Physics.h"
#include "game/ballistics/Ballistics.h"
#include "game/ballistics/Maths.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The world's gravity as the aiming sees it: its strength, straight down.
Vector3 DownwardGravity() {
    // Only the strength survives: a gravity of (3, -4, 0) is aimed with as (0, -5, 0).
    return Vector3::down() * engine::Physics::gravity().magnitude();
}

}  // namespace

void BallisticsData::SetSpeed(float value) {
    // Setting 0 also loses the direction, so a later SetSpeed(10) still gives zero.
    velocity = Direction() * value;
}

Vector3 BallisticsData::Direction() const {
    return Maths::Normalize(velocity);
}

Quaternion BallisticsData::Rotation() const {
    return Quaternion::LookRotation(Direction());
}

bool BallisticsData::Aim(Vector3 from, Vector3 to) {
    return AimAt(from, to, DownwardGravity(), false);
}

bool BallisticsData::AimHigh(Vector3 from, Vector3 to) {
    return AimAt(from, to, DownwardGravity(), true);
}

bool BallisticsData::Aim(Vector3 from, Vector3 to, Vector3 constantAcceleration) {
    return AimAt(from, to, constantAcceleration, false);
}

bool BallisticsData::AimHigh(Vector3 from, Vector3 to, Vector3 constantAcceleration) {
    return AimAt(from, to, constantAcceleration, true);
}

bool BallisticsData::AimAt(Vector3 from, Vector3 to, Vector3 constantAcceleration, bool high) {
    // Straight down, the acceleration solution is the plain gravity one.
    Quaternion low, highArc;
    // Return before touching the velocity: a failed solution leaves identity rotations, which
    // would turn the shot to world forward.
    if (Ballistics::Solution(from, Speed(), to, constantAcceleration, low, highArc) == 0) return false;
    SetRotation(high ? highArc : low);
    return true;
}

BallisticPath BallisticsData::Predict(Vector3 from, const engine::Collider* fromCollider, float resolution,
                                      float distanceLimit, engine::LayerMask collisionLayers) const {
    // Gravity is passed with its own direction here, not straightened as for aiming.
    return Predict(from, fromCollider, resolution, distanceLimit, collisionLayers,
                   engine::Physics::gravity());
}

BallisticPath BallisticsData::Predict(Vector3 from, const engine::Collider* fromCollider, float resolution,
                                      float distanceLimit, engine::LayerMask collisionLayers,
                                      Vector3 constantAcceleration) const {
    // Speeds close to zero count as not moving too.
    if (Maths::IsNearZero(velocity)) return {};
    return BallisticPath::Cast(from, fromCollider, velocity, constantAcceleration, radius, resolution,
                               distanceLimit, collisionLayers);
}
