#include "game/ballistics/Maths.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfSqrt3 = 0.86602540378443864676;

template <class V>
V NormalizeOrZero(V v) {
    float m = v.magnitude();
    return m > Maths::kMinNormalLength ? v / m : V{};
}

// Newton steps against the caller's own coefficients (highest degree first). The closed forms
// lose digits to cancellation near double roots, in the arccos of the three-root case and when a
// root is small next to the shift that undoes the depression; two steps win those digits back.
// A step is kept only while it shrinks the residual, so polishing never makes a root worse,
// and the root count stays the closed form's.
template <int Degree>
double Polish(const double* c, double x) {
    auto residual = [c](double at, double& slope) {
        double f = c[0];
        slope = 0.0;
        for (int k = 1; k <= Degree; ++k) {
            slope = slope * at + f;
            f = f * at + c[k];
        }
        return f;
    };
    double slope;
    double f = residual(x, slope);
    for (int step = 0; step < 2 && f != 0.0 && slope != 0.0; ++step) {
        double next = x - f / slope;
        double nextSlope;
        double nextF = residual(next, nextSlope);
        if (!(std::fabs(nextF) < std::fabs(f))) break;
        x = next;
        f = nextF;
        slope = nextSlope;
    }
    return x;
}

// Undoes the depression shift of every root found, then polishes it.
template <int Degree>
void ShiftAndPolish(const double* c, double shift, double* roots, int count) {
    for (int i = 0; i < count; ++i) roots[i] = Polish<Degree>(c, roots[i] - shift);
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

Maths::Vector2 Maths::Normalize(Vector2 v) { return NormalizeOrZero(v); }
Maths::Vector3 Maths::Normalize(Vector3 v) { return NormalizeOrZero(v); }

int Maths::SolveQuadric(double c0, double c1, double c2, double& s0, double& s1) {
    s0 = s1 = kNaN;
    if (c0 == 0.0) {
        if (c1 == 0.0) return 0;
        s0 = -c2 / c1;
        return 1;
    }
    double p = c1 / (2.0 * c0);
    double q = c2 / c0;
    double d = p * p - q;
    if (d == 0.0) {
        s0 = -p;
        return 1;
    }
    if (!(d > 0.0)) return 0;
    // The pair √d − p, −√d − p in that order; the one whose terms share a sign is formed
    // directly and the other from the product of the roots, which never cancels.
    double sq = std::sqrt(d);
    if (p < 0.0) {
        s0 = sq - p;
        s1 = q / s0;
    } else if (p > 0.0) {
        s1 = -sq - p;
        s0 = q / s1;
    } else {
        s0 = sq;
        s1 = -sq;
    }
    return 2;
}

int Maths::SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2) {
    if (c0 == 0.0) {
        s2 = kNaN;
        return SolveQuadric(c1, c2, c3, s0, s1);
    }
    double s[3] = {kNaN, kNaN, kNaN};
    double a = c1 / c0, b = c2 / c0, c = c3 / c0;
    double sqA = a * a;
    double p = (b - sqA / 3.0) / 3.0;
    double q = (2.0 / 27.0 * a * sqA - a * b / 3.0 + c) / 2.0;
    double cbP = p * p * p;
    double d = q * q + cbP;
    int n = 0;
    if (d == 0.0) {
        if (q == 0.0) {
            s[0] = 0.0;
            n = 1;
        } else {
            double u = GetCubicRoot(-q);
            s[0] = 2.0 * u;
            s[1] = -u;
            n = 2;
        }
    } else if (d < 0.0) {
        // Rounding can push the cosine a hair past ±1 when two roots nearly meet.
        double phi = std::acos(std::clamp(-q / std::sqrt(-cbP), -1.0, 1.0)) / 3.0;
        double t = 2.0 * std::sqrt(-p);
        double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        s[0] = t * cosPhi;
        s[1] = -t * (0.5 * cosPhi - kHalfSqrt3 * sinPhi);  // −t·cos(φ + π/3)
        s[2] = -t * (0.5 * cosPhi + kHalfSqrt3 * sinPhi);  // −t·cos(φ − π/3)
        n = 3;
    } else if (d > 0.0) {
        // ∛(√d − q) − ∛(√d + q): the cube roots multiply to p, so only the one that does not
        // cancel is taken and the other follows from it.
        double sq = std::sqrt(d);
        if (q < 0.0) {
            double big = GetCubicRoot(sq - q);
            s[0] = big - p / big;
        } else {
            double big = GetCubicRoot(sq + q);
            s[0] = p / big - big;
        }
        n = 1;
    }
    const double coefficients[4] = {c0, c1, c2, c3};
    ShiftAndPolish<3>(coefficients, a / 3.0, s, n);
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
    double a = c1 / c0, b = c2 / c0, c = c3 / c0, d = c4 / c0;
    double sqA = a * a;
    double p = -3.0 / 8.0 * sqA + b;
    double q = 1.0 / 8.0 * sqA * a - 1.0 / 2.0 * a * b + c;
    double r = -3.0 / 256.0 * sqA * sqA + 1.0 / 16.0 * sqA * b - 1.0 / 4.0 * a * c + d;
    int n = 0;
    if (r == 0.0) {
        // y·(y³ + p·y + q) = 0; the root y = 0 is not reported.
        n = SolveCubic(1.0, 0.0, p, q, s[0], s[1], s[2]);
    } else {
        double z, unused1, unused2;
        SolveCubic(1.0, -p / 2.0, -r, r * p / 2.0 - q * q / 8.0, z, unused1, unused2);
        double u = z * z - r;
        double v = 2.0 * z - p;
        auto root = [](double& x) {
            if (x == 0.0) return true;
            if (!(x > 0.0)) return false;
            x = std::sqrt(x);
            return true;
        };
        if (!root(u) || !root(v)) {
            s0 = s1 = s2 = s3 = kNaN;
            return 0;
        }
        double w = q < 0.0 ? -v : v;
        n = SolveQuadric(1.0, w, z - u, s[0], s[1]);
        n += SolveQuadric(1.0, -w, z + u, s[n], s[n + 1]);
    }
    const double coefficients[5] = {c0, c1, c2, c3, c4};
    ShiftAndPolish<4>(coefficients, a / 4.0, s, n);
    s0 = s[0];
    s1 = s[1];
    s2 = s[2];
    s3 = s[3];
    return n;
}

double Maths::GetCubicRoot(double value) { return value == 0.0 ? 0.0 : std::cbrt(value); }

float Maths::InterceptTime(float speed, Vector3 localPosition, Vector3 closingVelocity) {
    float a = closingVelocity.sqrMagnitude();
    if (a < 0.001f) return 0.0f;
    a -= speed * speed;
    float b = 2.0f * Vector3::Dot(localPosition, closingVelocity);
    float c = localPosition.sqrMagnitude();
    float t;
    if (std::fabs(a) < 0.001f) {
        // Linear: with b = 0 as well the target keeps its distance and is never met.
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

Maths::Vector3 Maths::FastIntercept(Vector3 position, float speed, Vector3 targetPosition, Vector3 targetVelocity) {
    // A shot that does not move cannot lead its target: aim where the target is.
    if (!(speed > 0.0f)) return targetPosition;
    float t = Vector3::Distance(targetPosition, position) / speed;
    return ValidateNaN(targetPosition + targetVelocity * t);
}

Maths::Vector3 Maths::FastIntercept(Vector3 position, float speed, Vector3 targetPosition, Vector3 targetHeading,
                                    float targetSpeed) {
    return FastIntercept(position, speed, targetPosition, targetHeading * targetSpeed);
}

float Maths::ValidateNaN(float value) { return std::isnan(value) ? 0.0f : value; }
Maths::Vector2 Maths::ValidateNaN(Vector2 value) { return {ValidateNaN(value.x), ValidateNaN(value.y)}; }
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

Maths::Quaternion Maths::LerpTo(Quaternion rotation, Quaternion targetRotation, float speed, float deltaTime) {
    float dot = std::fabs(Quaternion::Dot(rotation, targetRotation));
    float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * Mathf::Rad2Deg;
    float step = speed * deltaTime;
    // Already there: nothing to interpolate (and step / angle would be 0 / 0 for a zero step).
    if (angle < step || angle == 0.0f) return targetRotation;
    return Quaternion::Lerp(rotation, targetRotation, step / angle);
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

Maths::Vector3 Maths::TimeCorrectedVerletIntegration(Vector3 currentPosition, Vector3 priorPosition, float inertia,
                                                     Vector3 acceleration, float scale, float currentTimestep,
                                                     float priorTimestep) {
    return Verlet(currentPosition, priorPosition, inertia, acceleration, scale, currentTimestep, priorTimestep);
}

Maths::Vector2 Maths::TimeCorrectedVerletIntegration(Vector2 currentPosition, Vector2 priorPosition, float inertia,
                                                     Vector2 acceleration, float scale, float currentTimestep,
                                                     float priorTimestep) {
    return Verlet(currentPosition, priorPosition, inertia, acceleration, scale, currentTimestep, priorTimestep);
}

Maths::Vector3 Maths::Acceleration(float mass, Vector3 force) { return DivideByMass(force, mass); }
Maths::Vector2 Maths::Acceleration(float mass, Vector2 force) { return DivideByMass(force, mass); }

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
