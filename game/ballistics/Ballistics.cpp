#include "game/ballistics/Ballistics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2D.h"
#include "game/ballistics/Maths.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Every solution is worked in 3-D; a 2-D shot is the same shot in the z = 0 plane, so the 2-D
// entry points embed their vectors, solve, and cut the answer back.
Vector3 Embed(Vector3 v) {
    return v;
}
Vector3 Embed(Vector2 v) {
    return Vector3(v);
}
template <class V>
V Cut(Vector3 v) {
    return static_cast<V>(v);
}

Quaternion FiringRotation(Vector3 velocity) {
    return Quaternion::LookRotation(velocity, Vector3::up());
}
Quaternion FiringRotation(Vector2 velocity) {
    return Quaternion::LookRotation(Vector3::forward(), Vector3(velocity));
}

Vector3 Horizontal(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// Time along one horizontal axis. An axis the shot does not move along adds nothing when the
// target lies on it and makes the target unreachable when it does not (no 0 / 0).
float AxisTime(float displacement, float velocity) {
    if (velocity == 0.0f) return displacement == 0.0f ? 0.0f : kNaN;
    return displacement / velocity;
}

// First positive time at which the height changes by `rise`; `gravity` pulls down when positive.
float RiseTime(float velocity, float gravity, float rise) {
    if (gravity == 0.0f) {
        // Straight-line climb: dividing by the missing gravity would give infinity.
        float t = velocity == 0.0f ? kNaN : rise / velocity;
        return t > 0.0f ? t : kNaN;
    }
    float d = velocity * velocity - 2.0f * gravity * rise;
    if (d < 0.0f) return kNaN;
    float sq = std::sqrt(d);
    float t = (velocity + sq) / gravity;
    if (!(t > 0.0f)) t = (velocity - sq) / gravity;
    return t > 0.0f ? t : kNaN;
}

template <class V>
float FlightTimeOf(V start, V end, V velocity, V gravity) {
    Vector3 d = Embed(end - start), v = Embed(velocity);
    float t = RiseTime(v.y, Embed(gravity).y, d.y);
    return AxisTime(d.x, v.x) + AxisTime(d.z, v.z) + t;
}

// Firing velocities of the low and high arcs at fixed speed under gravity g along world down.
int FixedSpeedVelocities(Vector3 offset, float speed, float gravity, Vector3& low, Vector3& high) {
    if (speed <= 0.0f || gravity <= 0.0f) return 0;
    Vector3 flat = Horizontal(offset);
    float x = flat.magnitude(), y = offset.y;
    float sqS = speed * speed;
    float root = sqS * sqS - gravity * (gravity * x * x + 2.0f * y * sqS);
    if (root < 0.0f) return 0;
    float sq = std::sqrt(root);
    float lowAngle = std::atan2(sqS - sq, gravity * x), highAngle = std::atan2(sqS + sq, gravity * x);
    Vector3 h = Maths::Normalize(flat);
    auto velocity = [&](float angle) {
        return (h * std::cos(angle) + Vector3::up() * std::sin(angle)) * speed;
    };
    low = velocity(lowAngle);
    if (lowAngle == highAngle) {
        high = low;
        return 1;
    }
    high = velocity(highAngle);
    return 2;
}

template <class V>
int AimFixedSpeed(V projectile, float speed, V target, float gravity, Quaternion& low, Quaternion& high) {
    low = high = Quaternion::identity();
    Vector3 vLow, vHigh;
    int n = FixedSpeedVelocities(Embed(target - projectile), speed, gravity, vLow, vHigh);
    if (n > 0) {
        low = FiringRotation(Cut<V>(vLow));
        high = FiringRotation(Cut<V>(vHigh));
    }
    return n;
}

template <class V>
int AimUnderAcceleration(V projectile, float speed, V target, V acceleration, Quaternion& low,
                         Quaternion& high) {
    low = high = Quaternion::identity();
    if (speed <= 0.0f || Maths::IsNearZero(acceleration)) return 0;
    // Turn the world so the acceleration points down, aim there, and turn the answer back.
    Quaternion toDown = Quaternion::FromToRotation(Embed(acceleration), Vector3::down());
    V p = Cut<V>(toDown * Embed(projectile)), t = Cut<V>(toDown * Embed(target));
    int n = AimFixedSpeed(p, speed, t, acceleration.magnitude(), low, high);
    if (n > 0) {
        // Only a found shot is turned back: a failure keeps its identity rotations.
        Quaternion back = Quaternion::Inverse(toDown);
        low = back * low;
        high = back * high;
    }
    return n;
}

template <class V>
int AimAtMovingTarget(V projectile, float speed, V target, V targetVelocity, float gravity, Quaternion& low,
                      Quaternion& high) {
    low = high = Quaternion::identity();
    // In double: the quartic's terms run from g²·t⁴ down to the squared distance, and float
    // would blur the meeting times.
    Vector3 d = Embed(target - projectile), tv = Embed(targetVelocity);
    double g = -static_cast<double>(gravity) / 2.0;
    double x = d.x, h = d.y, z = d.z, vx = tv.x, vy = tv.y, vz = tv.z, s = speed;
    double times[4];
    Maths::SolveQuartic(g * g, -2.0 * vy * g, vx * vx + vy * vy + vz * vz - 2.0 * h * g - s * s,
                        2.0 * h * vy + 2.0 * x * vx + 2.0 * z * vz, h * h + x * x + z * z, times[0], times[1],
                        times[2], times[3]);
    // Unset times are NaN and sort first, as no meeting at all.
    std::sort(std::begin(times), std::end(times),
              [](double a, double b) { return std::isnan(a) ? !std::isnan(b) : a < b; });
    Quaternion kept[2];
    int n = 0;
    for (double t : times) {
        if (n == 2) break;
        if (!(t > 0.0)) continue;
        Vector3 v(static_cast<float>((x + t * vx) / t), static_cast<float>((h + t * vy - g * t * t) / t),
                  static_cast<float>((z + t * vz) / t));
        kept[n++] = FiringRotation(Cut<V>(v));
    }
    if (n == 0) return 0;
    low = kept[0];
    high = kept[n - 1];
    return n;
}

// The arc that leaves `from` at horizontal speed `speed`, is at height `peak` halfway and lands
// on `to` after `time` seconds (for ends at one height, `peak` is its top); `gravity` receives
// the downward acceleration that makes it so.
void ArcThroughPeak(Vector3 from, Vector3 to, float speed, float peak, float time, Vector3& velocity,
                    float& gravity) {
    velocity = Maths::Normalize(Horizontal(to - from)) * speed;
    velocity.y = -(3.0f * from.y - 4.0f * peak + to.y) / time;
    gravity = -4.0f * (from.y - 2.0f * peak + to.y) / (time * time);
}

template <class V>
bool AimUnderCeiling(V projectile, float linearSpeed, V target, float arcCeiling, V& firingVelocity,
                     float& gravity) {
    firingVelocity = V{};
    gravity = 0.0f;
    Vector3 p = Embed(projectile), t = Embed(target);
    if (p.y >= arcCeiling || linearSpeed <= 0.0f || Maths::IsNearZero(p - t)) return false;
    float x = Horizontal(t - p).magnitude();
    if (x == 0.0f) return false;
    Vector3 v;
    ArcThroughPeak(p, t, linearSpeed, arcCeiling, x / linearSpeed, v, gravity);
    firingVelocity = Cut<V>(v);
    return true;
}

template <class V>
bool AimAtMovingUnderCeiling(V projectile, float linearSpeed, V target, V targetVelocity, float arcCeiling,
                             V& firingVelocity, float& gravity, V& impactPoint) {
    firingVelocity = impactPoint = V{};
    gravity = 0.0f;
    if (linearSpeed <= 0.0f || Maths::IsNearZero(projectile - target)) return false;
    Vector3 p = Embed(projectile), t = Embed(target), v = Embed(targetVelocity);
    // When does the target's ground track come within linearSpeed·t of the shooter's?
    double dx = t.x - p.x, dz = t.z - p.z, u = linearSpeed;
    double t0, t1;
    int n = Maths::SolveQuadric(double(v.x) * v.x + double(v.z) * v.z - u * u, 2.0 * (dx * v.x + dz * v.z),
                                dx * dx + dz * dz, t0, t1);
    bool first = n > 0 && t0 > 0.0, second = n > 1 && t1 > 0.0;
    if (!first && !second) return false;
    float time = static_cast<float>(first && second ? std::min(t0, t1) : (first ? t0 : t1));
    Vector3 impact = t + v * time;
    Vector3 velocity;
    ArcThroughPeak(p, impact, linearSpeed, std::max(p.y, impact.y) + arcCeiling, time, velocity, gravity);
    firingVelocity = Cut<V>(velocity);
    impactPoint = Cut<V>(impact);
    return true;
}

template <class V>
V AimForFlightTime(V projectile, V target, float gravity, float flightTime) {
    // No velocity lands anywhere in zero time.
    if (flightTime == 0.0f) return V{};
    Vector3 d = Embed(target - projectile), flat = Horizontal(d);
    Vector3 v = Maths::Normalize(flat) * (flat.magnitude() / flightTime);
    v.y = d.y / flightTime + gravity * flightTime / 2.0f;
    return Cut<V>(v);
}

template <class V>
bool AimAtAngle(V projectile, V target, float angle, float gravity, float& speed) {
    Vector3 d = Embed(target - projectile);
    float k = std::tan(angle * Mathf::Deg2Rad);
    float x = Horizontal(d).magnitude();
    // Horizontal speed w from d.y = k·x + gravity·x² / (2·w²), gravity signed.
    float w = std::sqrt(x * x * gravity / (2.0f * (d.y - x * k)));
    speed = std::sqrt(w * w + (k * w) * (k * w));
    // NaN: no speed reaches a target above the launch line; infinity: one right on it.
    if (std::isfinite(speed)) return true;
    speed = 0.0f;
    return false;
}

// ---- stepped casts ----

// What a walk is asked to do; `ignored` (the start collider) does not count as a hit until the
// walk is `radius` from the start.
template <class V, class C>
struct Walk {
    V start, velocity, acceleration;
    float resolution = 0, maxLength = 0;
    bool limitByLength = false;  // the length walked, else the straight distance from the start
    const C* ignored = nullptr;
    float radius = 0;
};

// Where the cast shape's centre is when it touches what it hit.
Vector3 ImpactOf(Vector3 origin, Vector3 direction, const engine::RaycastHit& hit) {
    return origin + direction * hit.distance;
}
Vector2 ImpactOf(Vector2, Vector2, const engine::RaycastHit2D& hit) {
    return hit.centroid;
}

// The seconds one step of `resolution` takes at the current speed. Near the top of a lob the
// speed passes close to zero, where that time would grow without bound and throw the next
// point far off the curve (or to NaN at a standstill); no step takes longer than covering the
// same length from rest under the acceleration.
template <class V>
float StepTime(float resolution, V velocity, V acceleration) {
    float atSpeed = resolution / velocity.magnitude();
    float fromRest = std::sqrt(2.0f * resolution / acceleration.magnitude());
    return std::min(atSpeed, fromRest);
}

// How far each query of a walk reaches past the next point. A query that starts touching a
// surface does not report it (Box2D counts a circle within a few millimetres as touching), so a
// surface met right where one query ends and the next begins would be lost between the two.
constexpr float kQueryOverlap = 0.01f;

// The walk all stepped casts share: `cast(origin, direction, length, hit)` is the query.
template <class V, class C, class Hit, class Entry, class Cast>
bool Stepped(const Walk<V, C>& w, Cast cast, Hit& hit, std::vector<Entry>& path, float& distance) {
    path.clear();
    distance = 0.0f;
    hit = Hit{};
    if (Maths::IsNearZero(w.velocity) || !(w.resolution > 0.0f)) return false;
    path.push_back({w.start, w.velocity, 0.0f});
    V p = w.start, v = w.velocity, direction;
    float t = 0.0f;
    bool ignoring = w.ignored != nullptr;
    auto query = [&] {
        direction = Maths::Normalize(v);
        Hit found{};
        if (!cast(p, direction, w.resolution + kQueryOverlap, found) ||
            (ignoring && found.collider == w.ignored))
            return false;
        hit = found;
        return true;
    };
    auto walked = [&] { return w.limitByLength ? distance : V::Distance(w.start, p); };
    bool struck = query();
    // Written so that a NaN length ends the walk too.
    while (!struck && walked() < w.maxLength) {
        float dt = StepTime(w.resolution, v, w.acceleration);
        v = v + w.acceleration * dt;
        V next = p + v * dt;
        float step = V::Distance(next, p);
        // Far enough from the origin a step no longer changes a float position, and the walk
        // would never reach its limit.
        if (step == 0.0f) break;
        t += dt;
        distance += step;
        p = next;
        path.push_back({p, v, t});
        struck = query();
        if (ignoring && distance > w.radius) ignoring = false;
    }
    if (!struck) return false;
    V impact = ImpactOf(p, direction, hit);
    path.push_back({impact, v, t + V::Distance(impact, p) / v.magnitude()});
    return true;
}

}  // namespace

float Ballistics::MaxRange(float speed, float gravity, float height) {
    if (speed <= 0.0f || gravity <= 0.0f || height < 0.0f) return 0.0f;
    constexpr float c = 0.70710677f;  // cos 45° = sin 45°
    float along = speed * c;
    return (along / gravity) * (along + std::sqrt(along * along + 2.0f * gravity * height));
}

float Ballistics::FlightTime(Vector3 start, Vector3 end, Vector3 velocity, Vector3 gravity) {
    return FlightTimeOf(start, end, velocity, gravity);
}

float Ballistics::FlightTime2D(Vector2 start, Vector2 end, Vector2 velocity, Vector2 gravity) {
    return FlightTimeOf(start, end, velocity, gravity);
}

Vector3 Ballistics::FinalVelocity(Vector3 initialVelocity, Vector3 constantAcceleration, float flightTime) {
    return initialVelocity + constantAcceleration * flightTime;
}

Vector2 Ballistics::FinalVelocity2D(Vector2 initialVelocity, Vector2 constantAcceleration, float flightTime) {
    return initialVelocity + constantAcceleration * flightTime;
}

int Ballistics::Solution(Vector3 projectile, float speed, Vector3 target, float gravity, Quaternion& lowAngle,
                         Quaternion& highAngle) {
    return AimFixedSpeed(projectile, speed, target, gravity, lowAngle, highAngle);
}

int Ballistics::Solution(Vector3 projectile, float speed, Vector3 target, Vector3 constantAcceleration,
                         Quaternion& lowAngle, Quaternion& highAngle) {
    return AimUnderAcceleration(projectile, speed, target, constantAcceleration, lowAngle, highAngle);
}

int Ballistics::Solution(Vector3 projectile, float speed, Vector3 target, Vector3 targetVelocity,
                         float gravity, Quaternion& lowAngle, Quaternion& highAngle) {
    return AimAtMovingTarget(projectile, speed, target, targetVelocity, gravity, lowAngle, highAngle);
}

bool Ballistics::Solution(Vector3 projectile, float linearSpeed, Vector3 target, float arcCeiling,
                          Vector3& firingVelocity, float& gravity) {
    return AimUnderCeiling(projectile, linearSpeed, target, arcCeiling, firingVelocity, gravity);
}

bool Ballistics::Solution(Vector3 projectile, float linearSpeed, Vector3 target, Vector3 targetVelocity,
                          float arcCeiling, Vector3& firingVelocity, float& gravity, Vector3& impactPoint) {
    return AimAtMovingUnderCeiling(projectile, linearSpeed, target, targetVelocity, arcCeiling,
                                   firingVelocity, gravity, impactPoint);
}

Vector3 Ballistics::Solution(Vector3 projectile, Vector3 target, float gravity, float flightTime) {
    return AimForFlightTime(projectile, target, gravity, flightTime);
}

bool Ballistics::Solution(Vector3 projectile, Vector3 target, float angle, float gravity, float& speed) {
    return AimAtAngle(projectile, target, angle, gravity, speed);
}

int Ballistics::Solution2D(Vector2 projectile, float speed, Vector2 target, float gravity,
                           Quaternion& lowAngle, Quaternion& highAngle) {
    return AimFixedSpeed(projectile, speed, target, gravity, lowAngle, highAngle);
}

int Ballistics::Solution2D(Vector2 projectile, float speed, Vector2 target, Vector2 constantAcceleration,
                           Quaternion& lowAngle, Quaternion& highAngle) {
    return AimUnderAcceleration(projectile, speed, target, constantAcceleration, lowAngle, highAngle);
}

int Ballistics::Solution2D(Vector2 projectile, float speed, Vector2 target, Vector2 targetVelocity,
                           float gravity, Quaternion& lowAngle, Quaternion& highAngle) {
    return AimAtMovingTarget(projectile, speed, target, targetVelocity, gravity, lowAngle, highAngle);
}

bool Ballistics::Solution2D(Vector2 projectile, float linearSpeed, Vector2 target, float arcCeiling,
                            Vector2& firingVelocity, float& gravity) {
    return AimUnderCeiling(projectile, linearSpeed, target, arcCeiling, firingVelocity, gravity);
}

bool Ballistics::Solution2D(Vector2 projectile, float linearSpeed, Vector2 target, Vector2 targetVelocity,
                            float arcCeiling, Vector2& firingVelocity, float& gravity, Vector2& impactPoint) {
    return AimAtMovingUnderCeiling(projectile, linearSpeed, target, targetVelocity, arcCeiling,
                                   firingVelocity, gravity, impactPoint);
}

Vector2 Ballistics::Solution2D(Vector2 projectile, Vector2 target, float gravity, float flightTime) {
    return AimForFlightTime(projectile, target, gravity, flightTime);
}

bool Ballistics::Solution2D(Vector2 projectile, Vector2 target, float angle, float gravity, float& speed) {
    return AimAtAngle(projectile, target, angle, gravity, speed);
}

bool Ballistics::Raycast(Vector3 start, Vector3 velocity, Vector3 constantAcceleration, float resolution,
                         float maxLength, engine::LayerMask collisionLayers, engine::RaycastHit& hit,
                         std::vector<PathEntry>& path, float& distance) {
    Walk<Vector3, engine::Collider> w{start, velocity, constantAcceleration, resolution, maxLength};
    auto ray = [&](Vector3 origin, Vector3 direction, float length, engine::RaycastHit& found) {
        return engine::Physics::Raycast(origin, direction, found, length, collisionLayers);
    };
    return Stepped(w, ray, hit, path, distance);
}

bool Ballistics::SphereCast(Vector3 start, const engine::Collider* startCollider, Vector3 velocity,
                            Vector3 constantAcceleration, float radius, float resolution, float maxLength,
                            engine::LayerMask collisionLayers, engine::RaycastHit& hit,
                            std::vector<PathEntry>& path, float& distance) {
    Walk<Vector3, engine::Collider> w{start,     velocity, constantAcceleration, resolution,
                                      maxLength, false,    startCollider,        radius};
    auto sphere = [&](Vector3 origin, Vector3 direction, float length, engine::RaycastHit& found) {
        return engine::Physics::SphereCast(origin, radius, direction, found, length, collisionLayers);
    };
    return Stepped(w, sphere, hit, path, distance);
}

bool Ballistics::SphereCast(Vector3 start, const engine::Collider* startCollider, Vector3 velocity,
                            float radius, float resolution, float maxLength,
                            engine::LayerMask collisionLayers, engine::RaycastHit& hit,
                            std::vector<PathEntry>& path, float& distance) {
    path.clear();
    distance = 0.0f;
    hit = engine::RaycastHit{};
    if (Maths::IsNearZero(velocity)) return false;
    path.push_back({start, velocity, 0.0f});
    Vector3 direction = Maths::Normalize(velocity);
    engine::RaycastHit found;
    bool struck = engine::Physics::SphereCast(start, radius, direction, found, maxLength, collisionLayers) &&
                  found.collider != startCollider;
    if (struck) hit = found;
    // With nothing hit the shot still flies its whole reach, which the path shows.
    distance = struck ? found.distance : maxLength;
    if (!std::isfinite(distance)) {
        distance = 0.0f;
        return false;
    }
    Vector3 end = start + direction * distance;
    path.push_back({end, velocity, distance / velocity.magnitude()});
    return struck;
}

bool Ballistics::Raycast2D(Vector2 start, Vector2 velocity, Vector2 constantAcceleration, float resolution,
                           float maxLength, engine::LayerMask collisionLayers, engine::RaycastHit2D& hit,
                           std::vector<PathEntry2D>& path, float& distance) {
    Walk<Vector2, engine::Collider2D> w{start, velocity, constantAcceleration, resolution, maxLength};
    auto ray = [&](Vector2 origin, Vector2 direction, float length, engine::RaycastHit2D& found) {
        found = engine::Physics2D::Raycast(origin, direction, length, collisionLayers);
        return static_cast<bool>(found);
    };
    return Stepped(w, ray, hit, path, distance);
}

bool Ballistics::CircleCast(Vector2 start, const engine::Collider2D* startCollider, Vector2 velocity,
                            Vector2 constantAcceleration, float radius, float resolution, float maxLength,
                            engine::LayerMask collisionLayers, engine::RaycastHit2D& hit,
                            std::vector<PathEntry2D>& path, float& distance) {
    Walk<Vector2, engine::Collider2D> w{start,     velocity, constantAcceleration, resolution,
                                        maxLength, true,     startCollider,        radius};
    auto circle = [&](Vector2 origin, Vector2 direction, float length, engine::RaycastHit2D& found) {
        found = engine::Physics2D::CircleCast(origin, radius, direction, length, collisionLayers);
        return static_cast<bool>(found);
    };
    return Stepped(w, circle, hit, path, distance);
}
