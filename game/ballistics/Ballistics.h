#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "game/ballistics/PathEntry.h"
#include "game/ballistics/PathEntry2D.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

// Closed-form aiming for projectiles under constant acceleration. Rotations returned are firing
// rotations: in 3-D the look rotation of the firing velocity (up = world up); in 2-D the rotation
// whose forward is world forward and whose up axis points along the shot. Failures return 0 or
// false and leave identity rotations and zero vectors in the outputs.
class Ballistics {
  public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // Horizontal range of a 45° shot launched `height` above the ground; 0 for bad input.
    static float MaxRange(float speed, float gravity, float height);
    // The x and z times (displacement / velocity) plus the time to rise to the end height under
    // gravity.y (positive pulls down); NaN when that height is never reached at a positive time
    // or an axis must be crossed without speed along it.
    static float FlightTime(Vector3 start, Vector3 end, Vector3 velocity, Vector3 gravity);
    static float FlightTime2D(Vector2 start, Vector2 end, Vector2 velocity, Vector2 gravity);
    static Vector3 FinalVelocity(Vector3 initialVelocity, Vector3 constantAcceleration, float flightTime);
    static Vector2 FinalVelocity2D(Vector2 initialVelocity, Vector2 constantAcceleration, float flightTime);

    // Fixed launch speed, `gravity` a magnitude along world down: low and high arcs.
    static int Solution(Vector3 projectile, float speed, Vector3 target, float gravity, Quaternion& lowAngle,
                        Quaternion& highAngle);
    // Fixed launch speed under any constant acceleration.
    static int Solution(Vector3 projectile, float speed, Vector3 target, Vector3 constantAcceleration,
                        Quaternion& lowAngle, Quaternion& highAngle);
    // Fixed launch speed at a target moving with constant velocity; the earliest two meetings.
    static int Solution(Vector3 projectile, float speed, Vector3 target, Vector3 targetVelocity,
                        float gravity, Quaternion& lowAngle, Quaternion& highAngle);
    // Fixed horizontal speed on an arc through the absolute height `arcCeiling` halfway (its top
    // when both ends are level); `gravity` receives the downward acceleration that makes it land
    // on the target.
    static bool Solution(Vector3 projectile, float linearSpeed, Vector3 target, float arcCeiling,
                         Vector3& firingVelocity, float& gravity);
    // The same at a moving target, `arcCeiling` above the higher end of the shot halfway.
    static bool Solution(Vector3 projectile, float linearSpeed, Vector3 target, Vector3 targetVelocity,
                         float arcCeiling, Vector3& firingVelocity, float& gravity, Vector3& impactPoint);
    // Firing velocity that lands on the target after `flightTime` (`gravity` a downward magnitude);
    // zero for a zero flight time.
    static Vector3 Solution(Vector3 projectile, Vector3 target, float gravity, float flightTime);
    // Launch speed for a launch angle in degrees; `gravity` is the signed vertical acceleration
    // (negative pulls down). False when no finite speed reaches the target.
    static bool Solution(Vector3 projectile, Vector3 target, float angle, float gravity, float& speed);

    static int Solution2D(Vector2 projectile, float speed, Vector2 target, float gravity,
                          Quaternion& lowAngle, Quaternion& highAngle);
    static int Solution2D(Vector2 projectile, float speed, Vector2 target, Vector2 constantAcceleration,
                          Quaternion& lowAngle, Quaternion& highAngle);
    static int Solution2D(Vector2 projectile, float speed, Vector2 target, Vector2 targetVelocity,
                          float gravity, Quaternion& lowAngle, Quaternion& highAngle);
    static bool Solution2D(Vector2 projectile, float linearSpeed, Vector2 target, float arcCeiling,
                           Vector2& firingVelocity, float& gravity);
    static bool Solution2D(Vector2 projectile, float linearSpeed, Vector2 target, Vector2 targetVelocity,
                           float arcCeiling, Vector2& firingVelocity, float& gravity, Vector2& impactPoint);
    static Vector2 Solution2D(Vector2 projectile, Vector2 target, float gravity, float flightTime);
    static bool Solution2D(Vector2 projectile, Vector2 target, float angle, float gravity, float& speed);

    // Stepped casts: a query along the current velocity over `resolution` units (and a
    // centimetre more, so that consecutive queries overlap), then one step of the curve under
    // `constantAcceleration`, until a query hits or the walk reaches
    // `maxLength`, measured as the straight distance from `start` (CircleCast: as the length
    // walked). `path` gets the points walked in time order and, on a hit, the impact: where the
    // shape's centre is at contact. `distance` gets the length walked. A zero velocity or a
    // resolution that is not positive walks nowhere: no path, false. `maxLength` must be finite.
    static bool Raycast(Vector3 start, Vector3 velocity, Vector3 constantAcceleration, float resolution,
                        float maxLength, engine::LayerMask collisionLayers, engine::RaycastHit& hit,
                        std::vector<PathEntry>& path, float& distance);
    // `startCollider` (may be null) does not count as a hit until the walk is `radius` from the
    // start, so a shot leaving the shooter or a surface does not stop on it.
    static bool SphereCast(Vector3 start, const engine::Collider* startCollider, Vector3 velocity,
                           Vector3 constantAcceleration, float radius, float resolution, float maxLength,
                           engine::LayerMask collisionLayers, engine::RaycastHit& hit,
                           std::vector<PathEntry>& path, float& distance);
    // One straight sphere cast over `maxLength` (`resolution` is not used) that never stops on
    // `startCollider`. The path is the start and then the impact, or the end of the reach when
    // nothing is hit (only the start for an endless reach); `distance` is how far the sphere went.
    static bool SphereCast(Vector3 start, const engine::Collider* startCollider, Vector3 velocity,
                           float radius, float resolution, float maxLength, engine::LayerMask collisionLayers,
                           engine::RaycastHit& hit, std::vector<PathEntry>& path, float& distance);
    static bool Raycast2D(Vector2 start, Vector2 velocity, Vector2 constantAcceleration, float resolution,
                          float maxLength, engine::LayerMask collisionLayers, engine::RaycastHit2D& hit,
                          std::vector<PathEntry2D>& path, float& distance);
    static bool CircleCast(Vector2 start, const engine::Collider2D* startCollider, Vector2 velocity,
                           Vector2 constantAcceleration, float radius, float resolution, float maxLength,
                           engine::LayerMask collisionLayers, engine::RaycastHit2D& hit,
                           std::vector<PathEntry2D>& path, float& distance);
};
