#pragma once
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Rigidbody;
class Rigidbody2D;
}  // namespace engine

// Root solvers, intercept estimates and the small physics and geometry helpers the
// ballistics library is built from. Everything is stateless.
class Maths {
  public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // The library's two conventions, kept here so that every caller agrees on them:
    // a vector this short (squared) counts as zero, and normalising a vector no longer than
    // kMinNormalLength gives the zero vector instead of a noisy direction.
    static constexpr float kZeroSqrMagnitude = 1e-10f;
    static constexpr float kMinNormalLength = 0.00001f;
    static bool IsNearZero(Vector2 v) { return v.sqrMagnitude() < kZeroSqrMagnitude; }
    static bool IsNearZero(Vector3 v) { return v.sqrMagnitude() < kZeroSqrMagnitude; }
    static Vector2 Normalize(Vector2 v);
    static Vector3 Normalize(Vector3 v);

    // Real roots of c0·x² + c1·x + c2 = 0, c0·x³ + ... and c0·x⁴ + ...; outputs not produced are
    // NaN. A zero leading coefficient drops to the next lower degree.
    static int SolveQuadric(double c0, double c1, double c2, double& s0, double& s1);
    static int SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2);
    static int SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1,
                            double& s2, double& s3);
    static double GetCubicRoot(double value);

    // Time for a shot of `speed` to meet a target at `localPosition` closing at `closingVelocity`;
    // 0 when there is none.
    static float InterceptTime(float speed, Vector3 localPosition, Vector3 closingVelocity);
    // The target's place and velocity read from its body.
    static std::optional<Vector3> SafeIntercept(Vector3 position, float speed,
                                                const engine::Rigidbody& targetSubject);
    static std::optional<Vector3> SafeIntercept(Vector3 position, float speed, Vector3 targetPosition,
                                                Vector3 targetVelocity);
    static std::optional<Vector3> SafeIntercept(Vector3 position, float speed, Vector3 targetPosition,
                                                Vector3 targetHeading, float targetSpeed);
    static Vector3 FastIntercept(Vector3 position, float speed, const engine::Rigidbody& targetSubject);
    static Vector3 FastIntercept(Vector3 position, float speed, Vector3 targetPosition,
                                 Vector3 targetVelocity);
    static Vector3 FastIntercept(Vector3 position, float speed, Vector3 targetPosition, Vector3 targetHeading,
                                 float targetSpeed);

    static float ValidateNaN(float value);
    static Vector2 ValidateNaN(Vector2 value);
    static Vector3 ValidateNaN(Vector3 value);

    static Vector3 QuadraticDrag(float dragCoefficient, float fluidDensity, Vector3 flowVelocity,
                                 float crossSectionArea);
    static float QuadraticDrag(float dragCoefficient, float fluidDensity, float speed,
                               float crossSectionArea);

    // Forces and torques that reach a target over one physics step (angular values in radians
    // per second, as the body reports them).
    static Vector3 ForceToReachLinearVelocity(const engine::Rigidbody& body, Vector3 targetVelocity);
    static Vector3 ForceToReachAngularVelocity(const engine::Rigidbody& body, Vector3 targetVelocity);
    // Turns the body's forward axis toward the direction; a direction more than 90° away is
    // turned toward no faster than one 90° away.
    static Vector3 TorqueToReachDirection(const engine::Rigidbody& body, Vector3 targetDirection);
    // Turns the body's right axis toward the direction, counter-clockwise for a direction on its
    // left and clockwise for one on its right.
    static float TorqueToReachDirection2D(const engine::Rigidbody2D& body, Vector2 targetDirection);
    static Vector3 TorqueToReachRotation(const engine::Rigidbody& body, Quaternion targetRotation);

    static Vector3 LerpTo(Vector3 position, Vector3 targetPosition, float speed, float deltaTime);
    static Quaternion LerpTo(Quaternion rotation, Quaternion targetRotation, float speed, float deltaTime);
    // The force that takes the body's velocity one LerpTo step toward the target, and the torque
    // that takes its rotation one step.
    static Vector3 LerpTo(const engine::Rigidbody& subject, Vector3 targetVelocity, float acceleration,
                          float deltaTime);
    static Vector3 LerpTo(const engine::Rigidbody& subject, Quaternion targetRotation, float speed,
                          float deltaTime);

    // The height of the camera's view at that distance; and the scale that keeps a thing's size
    // on screen when it moves from naturalDistance to testDistance (naturalDistance must not
    // be 0).
    static float ScreenSizeAtDistance(const engine::Camera& camera, float distance);
    static float ScalarByDistance(const engine::Camera& camera, float naturalDistance, float testDistance);

    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation);
    static Vector3 NearestPointOnLineSegment(Vector3 lineStart, Vector3 lineEnd, Vector3 subject);
    static Vector3 NearestPointOnLine(Vector3 lineStart, Vector3 lineDirection, Vector3 subject);

    static Vector3 GetForwardDirection(Quaternion rotation) { return rotation * Vector3::forward(); }
    static Vector3 GetBackDirection(Quaternion rotation) { return rotation * Vector3::back(); }
    static Vector3 GetUpDirection(Quaternion rotation) { return rotation * Vector3::up(); }
    static Vector3 GetDownDirection(Quaternion rotation) { return rotation * Vector3::down(); }
    static Vector3 GetRightDirection(Quaternion rotation) { return rotation * Vector3::right(); }
    static Vector3 GetLeftDirection(Quaternion rotation) { return rotation * Vector3::left(); }
    static Quaternion GetForwardDirection(Vector3 direction) { return Quaternion::LookRotation(direction); }

    static float FallDistance(float gravity, float time) { return gravity * time * time / 2.0f; }
    static Vector3 SimulateWindForce(float main, float frequency, float magnitude, float turbulence,
                                     Vector3 direction, float gameTime);

    static bool CircleContains(Vector2 center, float radius, Vector2 point);
    static bool SphereContains(Vector3 center, float radius, Vector3 point);
    static bool EllipseContains(Vector2 center, float xRadius, float yRadius, Vector2 point);
    static bool EllipsoidContains(Vector3 center, float xRadius, float yRadius, float zRadius, Vector3 point);
    static Vector2 GetPointOnCircle(Vector2 center, float radius, float angle);
    static Vector2 GetPointOnEllipse(Vector2 center, float xRadius, float yRadius, float angle);

    static Vector3 TimeCorrectedVerletIntegration(Vector3 currentPosition, Vector3 priorPosition,
                                                  float inertia, Vector3 acceleration, float scale,
                                                  float currentTimestep, float priorTimestep);
    static Vector2 TimeCorrectedVerletIntegration(Vector2 currentPosition, Vector2 priorPosition,
                                                  float inertia, Vector2 acceleration, float scale,
                                                  float currentTimestep, float priorTimestep);
    static Vector3 Acceleration(float mass, Vector3 force);
    static Vector2 Acceleration(float mass, Vector2 force);
    static Vector3 ElasticityAcceleration(float mass, Vector3 displacement, float elasticity);
    static Vector2 ElasticityAcceleration(float mass, Vector2 displacement, float elasticity);
    static Vector3 Torque(Vector3 force, Vector3 position, Vector3 pivot);
    static float Torque2D(Vector2 force, Vector2 position, Vector2 pivot);
    static Quaternion QuaternionDifference(Quaternion fromRotation, Quaternion toRotation);
    static Quaternion QuaternionSum(Quaternion fromRotation, Quaternion quantityRotation);
};
