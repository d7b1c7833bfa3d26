/*
 * Tests the helpers that read live engine objects: forces and torques that steer a body,
 * intercepts of a moving body, and view size at a distance. Bodies are built in the scene fixture
 * and stepped by its physics, so the force and 3-D torque results are judged by what the body does
 * afterwards, while the remaining helpers are compared with computed values. The expected forces
 * assume a physics step of 0.02 s, so another step length would break them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BallisticsScene.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/ballistics/Maths.h"

using namespace engine;

namespace {

class BodyHelpersTest : public BallisticsSceneTest {
  protected:
    // A ball in empty space: no gravity, no drag, weighed by the world after one step.
    Rigidbody* Ball(Vector3 position, float mass = 1) {
        auto* go = GameObject::Create("ball");
        go->transform()->SetPosition(position);
        // With radius 0.5 two balls at the same spot would overlap and push each other apart, so
        // tests that spawn at the origin in a loop destroy each ball before the next.
        go->AddComponent<SphereCollider>()->radius = 0.5f;
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = mass;
        rb->useGravity = false;
        // Drag would eat part of the spin that the torque tests build up over several steps.
        rb->angularDrag = 0;
        Steps(1);
        return rb;
    }
};

float AngleBetween(Vector3 a, Vector3 b) {
    return Vector3::Angle(a, b);
}

}  // namespace

// Reaching the target in one step takes mass · Δv / step: (2, −1) · 2 / 0.02 = (200, −100). The
// LerpTo case may change speed by only 10 · 0.02 = 0.2 along that direction, ending near (1.179,
// −0.089).
TEST_F(BodyHelpersTest, ForcesReachTheirVelocityInOnePhysicsStep) {
    struct Case {
        const char* name;
        bool lerp;
        Vector3 expected;  // velocity after the step
    };
    const Vector3 start(1, 0, 0), target(3, -1, 0);
    const Case cases[] = {
        {"to the target", false, target},
        {"one LerpTo step of 10 m/s² toward it", true, start + (target - start).normalized() * (10 * 0.02f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* rb = Ball(Vector3::zero(), 2);
        rb->SetVelocity(start);
        Vector3 force = c.lerp ? Maths::LerpTo(*rb, target, 10.0f, 0.02f)
                               : Maths::ForceToReachLinearVelocity(*rb, target);
        rb->AddForce(force);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(rb->velocity().y, c.expected.y, 1e-4f);
        DestroyImmediate(rb->gameObject());
    }
    Rigidbody* spinning = Ball(Vector3::zero(), 2);
    spinning->SetAngularVelocity({0, 1, 0});
    // The spin still missing is 3 − 1 = 2, times mass 2, over 0.02 s, which gives 200 about y. The
    // value is only compared, not applied.
    EXPECT_EQ(Maths::ForceToReachAngularVelocity(*spinning, {0, 3, 0}), Vector3(0, 2 * 2 / 0.02f, 0));
}

TEST_F(BodyHelpersTest, TorqueTurnsTheBodyTowardTheDirectionOrRotation) {
    struct Case {
        const char* name;
        Vector3 direction;  // zero: aim with the rotation instead
        Quaternion rotation;
        Vector3 target;
    };
    const Case cases[] = {
        {"right, by direction", {1, 0, 0}, {}, {1, 0, 0}},
        {"up and left, by direction", {-1, 1, 0}, {}, Vector3(-1, 1, 0).normalized()},
        {"right, by rotation", {}, Quaternion::Euler(0, 90, 0), {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* rb = Ball(Vector3::zero());
        float start = AngleBetween(rb->transform()->forward(), c.target);
        // The torque is computed afresh before each step because it depends on the orientation the
        // previous step left behind.
        for (int i = 0; i < 10; ++i) {
            Vector3 torque = c.direction == Vector3::zero() ? Maths::TorqueToReachRotation(*rb, c.rotation)
                                                            : Maths::TorqueToReachDirection(*rb, c.direction);
            rb->AddTorque(torque);
            Steps(1);
        }
        float now = AngleBetween(rb->transform()->forward(), c.target);
        // Both target directions start 90° from forward, so after ten steps the body has to be
        // within 70°. Arrival is not required.
        EXPECT_LT(now, start - 20) << "from " << start << " to " << now;
        // Turning about forward × target only: nothing rolls out of that plane.
        EXPECT_NEAR(Vector3::Dot(rb->transform()->forward(), Vector3::Cross(Vector3::forward(), c.target)), 0,
                    1e-3f);
        DestroyImmediate(rb->gameObject());
    }
}

// The disc faces along its right axis, so (1, 0) needs no torque. A quarter turn gives 1.5708 /
// 0.02 · 2 · 0.5 = 78.54, and 45° half of that; the length of (0, −3) must not matter. Torques are
// read but not applied, so the cases share one starting orientation. Mass and angular drag are
// factors, so a zero in either would hide the sign.
TEST_F(BodyHelpersTest, TwoDimensionalTorqueTurnsTheShorterWayRound) {
    auto* go = GameObject::Create("disc");
    go->AddComponent<CircleCollider2D>();
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->mass = 2;
    rb->angularDrag = 0.5f;
    Steps(1);
    struct Case {
        Vector2 target;
        float torque;  // (asin of the turn / step) · mass · angular drag
    };
    const float quarter = 3.14159265f / 2 / 0.02f * 2 * 0.5f;
    const Case cases[] = {
        {{0, 1}, quarter},      // on the left: counter-clockwise
        {{0, -3}, -quarter},    // on the right: clockwise
        {{1, 1}, quarter / 2},  // 45° left
        {{1, 0}, 0},            // already there
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Maths::TorqueToReachDirection2D(*rb, c.target), c.torque, 1e-2f)
            << c.target.x << " " << c.target.y;
}

// The body overload has to use the current position and velocity, so it is compared with the
// overload given both explicitly. The exact intercept solves |(10, 1 + 2t)| = 5t, about 2.29 s and
// z ≈ 5.58. The fast one takes the time to the present position, √101 / 5 = 2.01 s, and ends at z
// ≈ 5.02.
TEST_F(BodyHelpersTest, InterceptsReadTheTargetFromItsBody) {
    Rigidbody* target = Ball({10, 0, 0});
    target->SetVelocity({0, 0, 2});
    Steps(25);  // half a second: now at (10, 0, 1)
    const Vector3 shooter = Vector3::zero();
    auto safe = Maths::SafeIntercept(shooter, 5.0f, *target);
    auto expected = Maths::SafeIntercept(shooter, 5.0f, Vector3(10, 0, 1), Vector3(0, 0, 2));
    ASSERT_TRUE(safe.has_value());
    ASSERT_TRUE(expected.has_value());
    EXPECT_NEAR(safe->z, expected->z, 1e-3f);
    EXPECT_NEAR(safe->x, 10, 1e-3f);

    Vector3 fast = Maths::FastIntercept(shooter, 5.0f, *target);
    EXPECT_NEAR(fast.z, 1 + 2 * std::sqrt(101.0f) / 5, 1e-3f) << "led by the straight flight time";

    // Only the velocity changes and no step is run, so the empty result comes from the new speed
    // alone.
    target->SetVelocity({50, 0, 0});
    EXPECT_FALSE(Maths::SafeIntercept(shooter, 5.0f, *target).has_value())
        << "running away faster than the shot";
}

// The visible size is 2 · distance · tan(fov / 2): at 90° that is twice the distance, at 60° and
// 10 it is 20 · 0.57735 = 11.547.
TEST_F(BodyHelpersTest, ScreenSizeGrowsWithDistanceAndFieldOfView) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    struct Case {
        float fov, distance, size;
    };
    const Case cases[] = {{90, 1, 2}, {90, 7, 14}, {60, 10, 11.547005f}};
    for (const Case& c : cases) {
        camera->fieldOfView = c.fov;
        EXPECT_NEAR(Maths::ScreenSizeAtDistance(*camera, c.distance), c.size, 1e-4f)
            << c.fov << " " << c.distance;
    }
    // The scalar is the size at the second distance over the size at the first. The field of view
    // cancels out, so the 60° left by the loop does not matter.
    EXPECT_NEAR(Maths::ScalarByDistance(*camera, 5, 10), 2.0f, 1e-6f);
    EXPECT_NEAR(Maths::ScalarByDistance(*camera, 10, 5), 0.5f, 1e-6f);
}
