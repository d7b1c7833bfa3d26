/*
 * Checks how bodies move when stepped: under gravity, forces, constraints and drag, when driven as
 * kinematic, and when their transforms or children are changed from outside. Expected values are
 * worked out from the 0.02 s step, so a different kStep would change many of them. A body gets its
 * settings before the first step, and tests that loop over cases destroy each body before making
 * the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

class RigidbodyTest : public PhysicsTest {
  protected:
    // The ball has radius 0.5, so a centre at y 0.5 rests on the fixture's floor.
    Rigidbody* Body(Vector3 position, float mass = 1, bool gravity = true) {
        auto* go = Ball("body", position, 0.5f);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = mass;
        rb->useGravity = gravity;
        return rb;
    }
};

}  // namespace

TEST_F(RigidbodyTest, FallsUnderGravityAndFeelsAChangeOfGravityAtOnce) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    auto* rb = Body({0, 100, 0});
    auto* floating = Body({5, 100, 0}, 1, false);
    // One second, after which the speed equals the gravity value itself.
    Steps(50);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
    // 0.5 g t^2 = 4.9 m, give or take the step's integration.
    EXPECT_NEAR(rb->transform()->position().y, 100 - 4.905f, 0.15f);
    EXPECT_EQ(rb->transform()->position(), rb->position()) << "the transform follows the body";
    EXPECT_EQ(floating->transform()->position(), Vector3(5, 100, 0));

    // Gravity now pulls along x only. The falling speed has to stay at 9.81 with nothing adding to
    // it, while x gains 2 in the following second.
    Physics::SetGravity({2, 0, 0});
    Steps(50);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-3f);
}

// Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the step.
// Ten units on 2 kg therefore give 0.1, 0.2, 5 and 10 in the order of the table.
TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirOwnRules) {
    struct Case {
        ForceMode mode;
        float velocity;  // after one 0.02 s step, for 10 units on a 2 kg body
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        auto* rb = Body(Vector3::zero(), 2, false);
        Steps(1);  // in the world, shaped and weighed
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.velocity, 1e-4f) << "mode " << static_cast<int>(c.mode);
        // A second step without another AddForce shows that the push is not applied again.
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.velocity, 1e-4f) << "a force lasts one step";
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, ConstraintsFreezeTheAxesTheyName) {
    using C = RigidbodyConstraints;
    struct Case {
        RigidbodyConstraints constraints;
        // Used as flags, not distances: above zero means the axis must move. Only x and y are
        // compared.
        Vector3 moved;  // which axes of position may change under gravity and a push along x
        bool turns;     // under a torque about z
    };
    const Case cases[] = {
        {C::None, {1, 1, 0}, true},
        {C::FreezePositionY, {1, 0, 0}, true},
        {C::FreezePositionX | C::FreezePositionY, {0, 0, 0}, true},
        {C::FreezeRotationZ, {1, 1, 0}, false},
        {C::FreezeAll, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        auto* rb = Body(Vector3::zero());
        rb->constraints = c.constraints;
        Steps(1);
        rb->AddForce({3, 0, 0}, ForceMode::VelocityChange);
        rb->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
        // In 0.2 s a push of 3 covers about 0.6 m and gravity about 0.2 m, both far above the 1e-3
        // that separates moved from frozen.
        Steps(10);
        Vector3 p = rb->transform()->position();
        EXPECT_EQ(std::fabs(p.x) > 1e-3f, c.moved.x > 0) << "constraints " << static_cast<int>(c.constraints);
        EXPECT_EQ(std::fabs(p.y) > 1e-3f, c.moved.y > 0) << "constraints " << static_cast<int>(c.constraints);
        EXPECT_EQ(Quaternion::Angle(rb->transform()->rotation(), Quaternion::identity()) > 1.0f, c.turns)
            << "constraints " << static_cast<int>(c.constraints);
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, DragBleedsVelocityAway) {
    for (float drag : {0.0f, 1.0f}) {
        auto* rb = Body(Vector3::zero(), 1, false);
        rb->drag = drag;
        rb->SetVelocity({10, 0, 0});
        Steps(50);
        // Each step divides the speed by 1 + 0.02 * drag. With drag 1 that is 10 / 1.02^50, about
        // 3.7 after a second; with drag 0 it stays 10.
        EXPECT_NEAR(rb->velocity().x, 10 / std::pow(1 + 0.02f * drag, 50.0f), 1e-3f) << "drag " << drag;
        DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, AKinematicBodyIgnoresGravityAndPushesDynamicBodiesAside) {
    Floor();
    auto* ram = Box("ram", {-3, 0.5f, 0}, Vector3::one());
    auto* kinematic = ram->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    auto* ball = Body({0, 0.5f, 0});
    Steps(10);
    // The ram advances 0.1 a step, which is 5 m/s, and ends at x 2 with its front face at 2.5. A
    // ball of radius 0.5 touching that face has its centre at 3, so 2.9 below leaves a little
    // slack.
    for (int i = 1; i <= 50; ++i) {
        kinematic->MovePosition({-3 + 0.1f * static_cast<float>(i), 0.5f, 0});
        Steps(1);
    }
    EXPECT_EQ(ram->transform()->position(), Vector3(2, 0.5f, 0)) << "exactly where it was sent, no sag";
    EXPECT_GT(ball->transform()->position().x, 2.9f) << "kept ahead of the ram";
}

TEST_F(RigidbodyTest, MovingTheTransformOfADynamicBodyTeleportsItKeepingItsVelocity) {
    auto* rb = Body(Vector3::zero(), 1, false);
    rb->SetVelocity({1, 0, 0});
    Steps(1);
    // The new position also puts x back to 0, dropping what the first step had covered. One second
    // at the kept speed of 1 then ends at x 1.
    rb->transform()->SetPosition({0, 50, 0});
    Steps(50);
    EXPECT_NEAR(rb->transform()->position().y, 50, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().x, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AColliderTakenOutFromUnderItsBodyIsItsOwnAgain) {
    auto* rb = Body({0, 0, 10}, 1, false);
    GameObject* part = Ball("part", {0, 0, 5}, 0.5f);
    // The part keeps its world place at z 5, in front of the body's own ball at 10, so the ray
    // strikes the part first.
    part->transform()->SetParent(rb->transform(), true);
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.transform, rb->transform()) << "a part of the body";
    GameObject* shelf = GameObject::Create("shelf");
    part->transform()->SetParent(shelf->transform(), true);
    // No step has run since the change of parent, so the link to the old body has to be dropped by
    // the time of this query.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.transform, part->transform()) << "out from under the body, found as itself at once";
    Steps(10);
    EXPECT_EQ(part->transform()->position(), Vector3(0, 0, 5)) << "and no longer carried by it";
}
