#pragma once
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 4x4 matrix acting on column vectors (p' = M * p), stored column by column so that
// data() goes to OpenGL as it is (no transpose). Space conventions are the engine's:
// left-handed, y up, z forward. Camera (view) space is the camera's own local space, so
// the camera looks down +z; Perspective maps view depth near..far to clip-space z -1..1
// with w = view depth, which is what OpenGL's default depth range expects.
struct Matrix4x4 {
    std::array<float, 16> m{};  // m[column * 4 + row]

    static Matrix4x4 identity();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Translation * rotation * scale: the local-to-parent matrix of a transform.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);
    // Vertical field of view in degrees; aspect is width / height.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);

    float& operator()(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
    float operator()(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }
    const float* data() const { return m.data(); }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Full projective transform, dividing by w (for projection matrices).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform, ignoring the bottom row (faster, for TRS matrices).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 transpose() const;
    // The general inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
};

}  // namespace engine
