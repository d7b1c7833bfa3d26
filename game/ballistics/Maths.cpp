#include "game/ballistics/Maths.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using engine::Mathf;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kThird = 1.0 / 3.0;
constexpr double kHalfSqrt3 = 0.86602540378443864676;

template <class V>
V NormalizeOrZero(V v) {
    float m = v.magnitude();
    return m > Maths::kMinNormalLength ? v / m : V{};
}

// One Newton step against the caller's own coefficients (highest degree first). The closed
// forms lose digits to cancellation near double roots, in the arccos of the three-root case and
// when a root is small next to the shift that undoes the depression; one step wins them back.
// The step is taken only where Newton is sure to converge, |f·f''| < f'²/2: that keeps a root of
// a near-double pair from jumping to its twin and a flat slope from sending it anywhere, and the
// count stays the closed form's.
template <int Degree>
double Polish(const double* c, double x) {
    double f = c[0], slope = 0.0, halfCurve = 0.0;
    for (int k = 1; k <= Degree; ++k) {
        halfCurve = halfCurve * x + slope;
        slope = slope * x + f;
        f = f * x + c[k];
    }
    double step = f / slope;
    return x - (std::fabs(f * halfCurve) < 0.25 * slope * slope ? step : 0.0);
}

template <int Degree>
void PolishAll(const double* c, double* roots, int count) {
    for (int i = 0; i < count; ++i) roots[i] = Polish<Degree>(c, roots[i]);
}

// x² + 2·h·x + c = 0: roots √d − h and −√d − h in that order, d = h² − c. The one whose terms
// share a sign is formed directly and the other from the product of the roots, so neither
// cancels.
int MonicQuadric(double h, double c, double* s) {
    double d = h * h - c;
    if (d == 0.0) {
        s[0] = -h;
        return 1;
    }
    if (!(d > 0.0)) return 0;
    double sq = std::sqrt(d);
    if (h < 0.0) {
        s[0] = sq - h;
        s[1] = c / s[0];
    } else if (h > 0.0) {
        s[1] = -sq - h;
        s[0] = c / s[1];
    } else {
        s[0] = sq;
        s[1] = -sq;
    }
    return 2;
}

// x³ + a·x² + b·x + c = 0 by the closed forms, before polishing. Forced inline: it is the
// critical path of SolveCubic, where the call alone costs a few percent.
[[gnu::always_inline]] inline int MonicCubic(double a, double b, double c, double* s) {
    double third = a * kThird;  // A/3
    double p = (b - a * third) * kThird;
    double q = third * third * third - 0.5 * third * b + 0.5 * c;
    double cbP = p * p * p;
    double d = q * q + cbP;
    int n = 0;
    if (d == 0.0) {
        if (q == 0.0) {
            s[0] = 0.0;
            n = 1;
        } else {
            double u = Maths::GetCubicRoot(-q);
            s[0] = 2.0 * u;
            s[1] = -u;
            n = 2;
        }
    } else if (d < 0.0) {
        // −q / √(−p³), written −(q / p²)·√(−p) so the root and the division run side by side;
        // rounding can push it a hair past ±1 when two roots nearly meet. cos(φ ± π/3) come from
        // cos φ and sin φ.
        double sqP = std::sqrt(-p);
        double phi = std::acos(std::clamp(-(q / (p * p)) * sqP, -1.0, 1.0)) * kThird;
        double t = 2.0 * sqP;
        double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        s[0] = t * cosPhi;
        s[1] = -t * (0.5 * cosPhi - kHalfSqrt3 * sinPhi);
        s[2] = -t * (0.5 * cosPhi + kHalfSqrt3 * sinPhi);
        n = 3;
    } else if (d > 0.0) {
        // ∛(√d − q) − ∛(√d + q) = −sign(q)·(B − p/B) with B = ∛(√d + |q|), as the two cube roots
        // multiply to p. For p > 0, B − p/B cancels; it equals 2|q|·B² / (B⁴ + p·B² + p²), which
        // does not.
        double absQ = std::fabs(q);
        double big = Maths::GetCubicRoot(std::sqrt(d) + absQ);
        double sqBig = big * big;
        double y = p > 0.0 ? 2.0 * absQ * sqBig / (sqBig * sqBig + p * sqBig + p * p) : big - p / big;
        s[0] = q < 0.0 ? y : -y;
        n = 1;
    }
    for (int i = 0; i < n; ++i) s[i] -= third;
    return n;
}

// Ferrari's u = √(z² − r) and v = √(2z − p). For the resolvent's largest root both radicands
// are ≥ 0 and u·v = |q|/2, so when q is 0 one of them is exactly 0, and computing it by
// subtraction leaves rounding of either sign: a symmetric quartic such as (x² − 1)(x² − 4) would
// lose all four roots to a radicand of −1e-16. So the radicand that kept more of its digits
// (the larger against the size of its terms) is taken and the other follows from the product.
// A negative radicand there still means there is no real factorisation.
bool SettleFerrari(double& u, double& v, double z, double p, double r, double q) {
    bool trustU = u * std::max(std::fabs(2.0 * z), std::fabs(p)) >= v * std::max(z * z, std::fabs(r));
    double& kept = trustU ? u : v;
    double& other = trustU ? v : u;
    if (!(kept >= 0.0)) return false;
    kept = std::sqrt(kept);
    if (kept > 0.0) {
        other = std::fabs(q) / (2.0 * kept);
    } else {
        if (!(other >= 0.0)) return false;
        other = std::sqrt(other);
    }
    return true;
}

// Newton steps on x⁴ + a·x³ + b·x² + c·x + d = (x² + f0·x + f1)(x² + f2·x + f3). Ferrari's
// factors carry the cancellation of √(z² − r) and √(2z − p), which is what loses a near-double
// pair or drives it apart; refining the factors against the quartic itself puts the pair back
// where the coefficients say. The linear system of each step is solved by Cramer's rule; its
// determinant is the resultant of the factors, zero when they share a root, where refinement
// stops. A step is kept only while it shrinks the mismatch.
void RefineFactors(double a, double b, double c, double d, double (&f)[4]) {
    auto mismatch = [&](const double(&g)[4], double(&e)[4]) {
        e[0] = g[0] + g[2] - a;
        e[1] = g[1] + g[3] + g[0] * g[2] - b;
        e[2] = g[0] * g[3] + g[2] * g[1] - c;
        e[3] = g[1] * g[3] - d;
        return std::fabs(e[0]) + std::fabs(e[1]) + std::fabs(e[2]) + std::fabs(e[3]);
    };
    double e[4];
    double size = mismatch(f, e);
    for (int step = 0; step < 2 && size > 0.0; ++step) {
        double a0 = f[0], b0 = f[1], a1 = f[2], b1 = f[3];
        double da = a1 - a0, db = b1 - b0, cross = a1 * b0 - a0 * b1;
        double det = da * cross + db * db;
        if (det == 0.0) return;
        double r0 = e[1] - a0 * e[0], r1 = e[2] - b0 * e[0], r2 = e[3];
        double inv = 1.0 / det;
        double d0 = (r0 * cross + r1 * db - r2 * da) * inv;
        double d1 = (da * (r1 * b0 - a0 * r2) - r0 * db * b0 + db * r2) * inv;
        double d3 = (da * (a1 * r2 - b1 * r1) - db * r2 + r0 * db * b1) * inv;
        double next[4] = {a0 - d0, b0 - d1, a1 - (e[0] - d0), b1 - d3};
        double nextE[4];
        double nextSize = mismatch(next, nextE);
        if (!(nextSize < size)) return;
        std::copy(next, next + 4, f);
        std::copy(nextE, nextE + 4, e);
        size = nextSize;
    }
}

// A zero radius admits only a zero offset on its axis instead of dividing by it.
float EllipseTerm(float offset, float radius) {
    if (radius == 0.0f) return offset == 0.0f ? 0.0f : std::numeric_limits<float>::infinity();
    float f = offset / radius;
    return f * f;
}

template <class V>
V Verlet(V current, V prior, float inertia, V acceleration, float scale, float dt, float dtPrior) {
    // Without a prior step there is no motion to carry over (and nothing to divide by).
    float carry = dtPrior == 0.0f ? 0.0f : inertia * (dt / dtPrior);
    return current + (current - prior) * carry + acceleration * (scale * dt * (dt + dtPrior) / 2.0f);
}

template <class V>
V DivideByMass(V v, float mass) {
    // A massless subject cannot be accelerated; report no acceleration rather than infinity.
    return mass == 0.0f ? V{} : v / mass;
}

}  // namespace

Maths::Vector2 Maths::Normalize(Vector2 v) {
    return NormalizeOrZero(v);
}
Maths::Vector3 Maths::Normalize(Vector3 v) {
    return NormalizeOrZero(v);
}

int Maths::SolveQuadric(double c0, double c1, double c2, double& s0, double& s1) {
    double s[2] = {kNaN, kNaN};
    int n = 0;
    if (c0 != 0.0) {
        n = MonicQuadric(c1 / (2.0 * c0), c2 / c0, s);
    } else if (c1 != 0.0) {
        s[0] = -c2 / c1;
        n = 1;
    }
    s0 = s[0];
    s1 = s[1];
    return n;
}

int Maths::SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2) {
    if (c0 == 0.0) {
        s2 = kNaN;
        return SolveQuadric(c1, c2, c3, s0, s1);
    }
    double s[3] = {kNaN, kNaN, kNaN};
    double inv = 1.0 / c0;
    int n = MonicCubic(c1 * inv, c2 * inv, c3 * inv, s);
    const double coefficients[4] = {c0, c1, c2, c3};
    PolishAll<3>(coefficients, s, n);
    s0 = s[0];
    s1 = s[1];
    s2 = s[2];
    return n;
}

int Maths::SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1,
                        double& s2, double& s3) {
    if (c0 == 0.0) {
        s3 = kNaN;
        return SolveCubic(c1, c2, c3, c4, s0, s1, s2);
    }
    double s[4] = {kNaN, kNaN, kNaN, kNaN};
    double inv = 1.0 / c0;
    double a = c1 * inv, b = c2 * inv, c = c3 * inv, d = c4 * inv;
    double sqA = a * a;
    double p = -3.0 / 8.0 * sqA + b;
    double q = 1.0 / 8.0 * sqA * a - 1.0 / 2.0 * a * b + c;
    double r = -3.0 / 256.0 * sqA * sqA + 1.0 / 16.0 * sqA * b - 1.0 / 4.0 * a * c + d;
    double shift = a / 4.0;
    int n = 0;
    if (r == 0.0) {
        // y·(y³ + p·y + q) = 0; the root y = 0 is not reported.
        n = MonicCubic(0.0, p, q, s);
        for (int i = 0; i < n; ++i) s[i] -= shift;
    } else {
        double resolvent[3];
        MonicCubic(-p / 2.0, -r, r * p / 2.0 - q * q / 8.0, resolvent);
        double z = resolvent[0];
        double u = z * z - r, v = 2.0 * z - p;
        if (!SettleFerrari(u, v, z, p, r, q)) {
            s0 = s1 = s2 = s3 = kNaN;
            return 0;
        }
        double w = q < 0.0 ? -v : v;
        // y² + w·y + (z − u) and y² − w·y + (z + u), moved to x = y − a/4 and refined as a
        // factorisation before their roots are taken.
        double mid = shift * shift + z;
        double f[4] = {2.0 * shift + w, mid + w * shift - u, 2.0 * shift - w, mid - w * shift + u};
        RefineFactors(a, b, c, d, f);
        n = MonicQuadric(f[0] / 2.0, f[1], s);
        n += MonicQuadric(f[2] / 2.0, f[3], s + n);
    }
    const double coefficients[5] = {c0, c1, c2, c3, c4};
    PolishAll<4>(coefficients, s, n);
    s0 = s[0];
    s1 = s[1];
    s2 = s[2];
    s3 = s[3];
    return n;
}

double Maths::GetCubicRoot(double value) {
    return value == 0.0 ? 0.0 : std::cbrt(value);
}

float Maths::InterceptTime(float speed, Vector3 localPosition, Vector3 closingVelocity) {
    float a = closingVelocity.sqrMagnitude();
    if (a < 0.001f) return 0.0f;
    a -= speed * speed;
    float b = 2.0f * Vector3::Dot(localPosition, closingVelocity);
    float c = localPosition.sqrMagnitude();
    float t;
    if (std::fabs(a) < 0.001f) {
        // Linear, and with b = 0 there is nothing to solve (−c / b would be −∞, or 0 / 0 for a
        // target at the shooter).
        if (b == 0.0f) return 0.0f;
        t = -c / b;
    } else {
        float d = b * b - 4.0f * a * c;
        if (d > 0.0f) {
            float sq = std::sqrt(d);
            float t1 = (-b + sq) / (2.0f * a), t2 = (-b - sq) / (2.0f * a);
            if (t1 > 0.0f) return t2 > 0.0f ? std::min(t1, t2) : t1;
            t = t2;
        } else if (d < 0.0f) {
            return 0.0f;
        } else {
            t = -b / (2.0f * a);
        }
    }
    return std::max(t, 0.0f);
}

std::optional<Maths::Vector3> Maths::SafeIntercept(Vector3 position, float speed,
                                                   const engine::Rigidbody& targetSubject) {
    return SafeIntercept(position, speed, targetSubject.position(), targetSubject.velocity());
}

std::optional<Maths::Vector3> Maths::SafeIntercept(Vector3 position, float speed, Vector3 targetPosition,
                                                   Vector3 targetVelocity) {
    Vector3 toShooter = Normalize(position - targetPosition);
    float t = InterceptTime(speed, targetPosition - position, targetVelocity - toShooter);
    if (!(t > 0.0f)) return std::nullopt;
    return ValidateNaN(targetPosition + targetVelocity * t);
}

std::optional<Maths::Vector3> Maths::SafeIntercept(Vector3 position, float speed, Vector3 targetPosition,
                                                   Vector3 targetHeading, float targetSpeed) {
    Vector3 velocity = targetHeading * targetSpeed;
    Vector3 toShooter = Normalize(position - targetPosition);
    float t = InterceptTime(speed, targetPosition - position, velocity - toShooter * speed);
    if (!(t > 0.0f)) return std::nullopt;
    return ValidateNaN(targetPosition + velocity * t);
}

Maths::Vector3 Maths::FastIntercept(Vector3 position, float speed, const engine::Rigidbody& targetSubject) {
    return FastIntercept(position, speed, targetSubject.position(), targetSubject.velocity());
}

Maths::Vector3 Maths::FastIntercept(Vector3 position, float speed, Vector3 targetPosition,
                                    Vector3 targetVelocity) {
    // A shot that does not move cannot lead its target: aim where the target is.
    if (!(speed > 0.0f)) return targetPosition;
    float t = Vector3::Distance(targetPosition, position) / speed;
    return ValidateNaN(targetPosition + targetVelocity * t);
}

Maths::Vector3 Maths::FastIntercept(Vector3 position, float speed, Vector3 targetPosition,
                                    Vector3 targetHeading, float targetSpeed) {
    return FastIntercept(position, speed, targetPosition, targetHeading * targetSpeed);
}

float Maths::ValidateNaN(float value) {
    return std::isnan(value) ? 0.0f : value;
}
Maths::Vector2 Maths::ValidateNaN(Vector2 value) {
    return {ValidateNaN(value.x), ValidateNaN(value.y)};
}
Maths::Vector3 Maths::ValidateNaN(Vector3 value) {
    return {ValidateNaN(value.x), ValidateNaN(value.y), ValidateNaN(value.z)};
}

Maths::Vector3 Maths::QuadraticDrag(float dragCoefficient, float fluidDensity, Vector3 flowVelocity,
                                    float crossSectionArea) {
    float speed = flowVelocity.magnitude();
    return Normalize(flowVelocity) * QuadraticDrag(dragCoefficient, fluidDensity, speed, crossSectionArea);
}

float Maths::QuadraticDrag(float dragCoefficient, float fluidDensity, float speed, float crossSectionArea) {
    return 0.5f * dragCoefficient * crossSectionArea * fluidDensity * speed * speed;
}

Maths::Vector3 Maths::LerpTo(Vector3 position, Vector3 targetPosition, float speed, float deltaTime) {
    return ValidateNaN(Vector3::MoveTowards(position, targetPosition, speed * deltaTime));
}

Maths::Quaternion Maths::LerpTo(Quaternion rotation, Quaternion targetRotation, float speed,
                                float deltaTime) {
    float dot = std::fabs(Quaternion::Dot(rotation, targetRotation));
    float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * Mathf::Rad2Deg;
    float step = speed * deltaTime;
    // Already there: nothing to interpolate (and step / angle would be 0 / 0 for a zero step).
    if (angle < step || angle == 0.0f) return targetRotation;
    return Quaternion::Lerp(rotation, targetRotation, step / angle);
}

Maths::Vector3 Maths::ForceToReachLinearVelocity(const engine::Rigidbody& body, Vector3 targetVelocity) {
    return ValidateNaN((targetVelocity - body.velocity()) * (body.mass / engine::Time::fixedDeltaTime()));
}

Maths::Vector3 Maths::ForceToReachAngularVelocity(const engine::Rigidbody& body, Vector3 targetVelocity) {
    return ValidateNaN((targetVelocity - body.angularVelocity()) *
                       (body.mass / engine::Time::fixedDeltaTime()));
}

Maths::Vector3 Maths::TorqueToReachDirection(const engine::Rigidbody& body, Vector3 targetDirection) {
    Quaternion rotation = body.rotation();
    Vector3 axis = Vector3::Cross(rotation * Vector3::forward(), Normalize(targetDirection));
    float angle = std::asin(std::min(axis.magnitude(), 1.0f));
    Vector3 turn = Normalize(axis) * (angle / engine::Time::fixedDeltaTime());
    // The inertia tensor lies along the body's own axes: take the turn there, weigh it, and
    // bring it back.
    Vector3 weighed = rotation * Vector3::Scale(body.inertiaTensor(), Quaternion::Inverse(rotation) * turn);
    return ValidateNaN((weighed - body.angularVelocity()) * body.mass);
}

float Maths::TorqueToReachDirection2D(const engine::Rigidbody2D& body, Vector2 targetDirection) {
    Vector2 right(body.transform()->right());
    Vector2 target = Normalize(targetDirection);
    // The sign of the cross product says which way round is shorter.
    float cross = right.x * target.y - right.y * target.x;
    float angle = std::asin(Mathf::Clamp(cross, -1.0f, 1.0f));
    return ValidateNaN((angle / engine::Time::fixedDeltaTime() - body.angularVelocity()) * body.mass *
                       body.angularDrag);
}

Maths::Vector3 Maths::TorqueToReachRotation(const engine::Rigidbody& body, Quaternion targetRotation) {
    return TorqueToReachDirection(body, targetRotation * Vector3::forward());
}

Maths::Vector3 Maths::LerpTo(const engine::Rigidbody& subject, Vector3 targetVelocity, float acceleration,
                             float deltaTime) {
    return ForceToReachLinearVelocity(subject,
                                      LerpTo(subject.velocity(), targetVelocity, acceleration, deltaTime));
}

Maths::Vector3 Maths::LerpTo(const engine::Rigidbody& subject, Quaternion targetRotation, float speed,
                             float deltaTime) {
    return TorqueToReachRotation(subject, LerpTo(subject.rotation(), targetRotation, speed, deltaTime));
}

float Maths::ScreenSizeAtDistance(const engine::Camera& camera, float distance) {
    // The engine's cameras are all perspective.
    return 2.0f * distance * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
}

float Maths::ScalarByDistance(const engine::Camera& camera, float naturalDistance, float testDistance) {
    return ScreenSizeAtDistance(camera, testDistance) / ScreenSizeAtDistance(camera, naturalDistance);
}

Maths::Vector3 Maths::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return RotatePointAroundPivot(point, pivot, Quaternion::Euler(angles));
}

Maths::Vector3 Maths::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation) {
    return pivot + rotation * (point - pivot);
}

Maths::Vector3 Maths::NearestPointOnLineSegment(Vector3 lineStart, Vector3 lineEnd, Vector3 subject) {
    Vector3 line = lineEnd - lineStart;
    Vector3 u = Normalize(line);
    return lineStart + u * Mathf::Clamp(Vector3::Dot(subject - lineStart, u), 0.0f, line.magnitude());
}

Maths::Vector3 Maths::NearestPointOnLine(Vector3 lineStart, Vector3 lineDirection, Vector3 subject) {
    Vector3 u = Normalize(lineDirection);
    return lineStart + u * Vector3::Dot(subject - lineStart, u);
}

Maths::Vector3 Maths::SimulateWindForce(float main, float frequency, float magnitude, float turbulence,
                                        Vector3 direction, float gameTime) {
    if (turbulence > 0.0f) {
        float n = Mathf::PerlinNoise(turbulence * gameTime, 1.0f);
        float yaw = n < 0.0f ? -90.0f : std::min(n, 1.0f) * 180.0f - 90.0f;
        direction = Normalize(Quaternion::AngleAxis(yaw, Vector3::up()) * direction);
    }
    return direction * main + direction * (std::sin(frequency * gameTime * 90.0f) * magnitude);
}

bool Maths::CircleContains(Vector2 center, float radius, Vector2 point) {
    return Vector2::Distance(center, point) <= radius;
}

bool Maths::SphereContains(Vector3 center, float radius, Vector3 point) {
    return Vector3::Distance(center, point) <= radius;
}

bool Maths::EllipseContains(Vector2 center, float xRadius, float yRadius, Vector2 point) {
    Vector2 o = point - center;
    return EllipseTerm(o.x, xRadius) + EllipseTerm(o.y, yRadius) <= 1.0f;
}

bool Maths::EllipsoidContains(Vector3 center, float xRadius, float yRadius, float zRadius, Vector3 point) {
    Vector3 o = point - center;
    return EllipseTerm(o.x, xRadius) + EllipseTerm(o.y, yRadius) + EllipseTerm(o.z, zRadius) <= 1.0f;
}

Maths::Vector2 Maths::GetPointOnCircle(Vector2 center, float radius, float angle) {
    return GetPointOnEllipse(center, radius, radius, angle);
}

Maths::Vector2 Maths::GetPointOnEllipse(Vector2 center, float xRadius, float yRadius, float angle) {
    float rad = angle * Mathf::Deg2Rad;
    return center + Vector2(std::sin(rad) * xRadius, std::cos(rad) * yRadius);
}

Maths::Vector3 Maths::TimeCorrectedVerletIntegration(Vector3 currentPosition, Vector3 priorPosition,
                                                     float inertia, Vector3 acceleration, float scale,
                                                     float currentTimestep, float priorTimestep) {
    return Verlet(currentPosition, priorPosition, inertia, acceleration, scale, currentTimestep,
                  priorTimestep);
}

Maths::Vector2 Maths::TimeCorrectedVerletIntegration(Vector2 currentPosition, Vector2 priorPosition,
                                                     float inertia, Vector2 acceleration, float scale,
                                                     float currentTimestep, float priorTimestep) {
    return Verlet(currentPosition, priorPosition, inertia, acceleration, scale, currentTimestep,
                  priorTimestep);
}

Maths::Vector3 Maths::Acceleration(float mass, Vector3 force) {
    return DivideByMass(force, mass);
}
Maths::Vector2 Maths::Acceleration(float mass, Vector2 force) {
    return DivideByMass(force, mass);
}

Maths::Vector3 Maths::ElasticityAcceleration(float mass, Vector3 displacement, float elasticity) {
    return DivideByMass(displacement * elasticity, mass);
}

Maths::Vector2 Maths::ElasticityAcceleration(float mass, Vector2 displacement, float elasticity) {
    return DivideByMass(displacement * elasticity, mass);
}

Maths::Vector3 Maths::Torque(Vector3 force, Vector3 position, Vector3 pivot) {
    return Vector3::Cross(position - pivot, force);
}

float Maths::Torque2D(Vector2 force, Vector2 position, Vector2 pivot) {
    return force.y * (position.x - pivot.x) - force.x * (position.y - pivot.y);
}

Maths::Quaternion Maths::QuaternionDifference(Quaternion fromRotation, Quaternion toRotation) {
    return toRotation * Quaternion::Inverse(fromRotation);
}

Maths::Quaternion Maths::QuaternionSum(Quaternion fromRotation, Quaternion quantityRotation) {
    return fromRotation * quantityRotation;
}
