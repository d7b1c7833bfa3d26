/*
 * Provides the three-component float vector for positions, directions and scales, with its
 * arithmetic inline. Values are returned rather than changed in place, apart from the compound
 * operators, the member Normalize and the writable index. normalized and the member Normalize
 * share the static Normalize, so one length cutoff governs both. Conversion to and from Vector2
 * has to be written out, since it drops z or sets it to 0.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

// Left-handed, y up, z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Two numbers give a vector in the z = 0 plane.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Enough for comparing lengths, provided the limit is squared too, and cheaper without the
    // root.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const { return Normalize(*this); }
    // Changes this vector, while normalized() leaves it alone and returns a copy.
    void Normalize() { *this = Normalize(*this); }
    // Indexes other than 0 and 1 all reach z, without a range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    static Vector3 Normalize(Vector3 v) {
        float m = v.magnitude();
        // Very short vectors give zero rather than a direction made of rounding noise or a
        // division by zero. LookRotation and AngleAxis in Quaternion detect bad input by this
        // zero.
        return m > 1e-5f ? Vector3(v.x / m, v.y / m, v.z / m) : zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands sets the sign: right and up give forward, up and forward give
    // right, and swapping them negates the result. The length is zero for parallel vectors.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // t outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15. Lerp clamps t and then
    // calls this.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 dir, Vector3 normal);
    static float Angle(Vector3 from, Vector3 to);
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime);

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Division by zero is not caught here, so callers test the length first, as MoveTowards does.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Equality tolerates float noise (distance below 1e-5).
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};
// Forwards to the member so that scalar and vector may come in either order.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace engine
