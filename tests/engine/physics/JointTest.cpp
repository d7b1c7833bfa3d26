/*
 * Joins balls to fixed points or to other bodies with point joints and checks how they swing,
 * follow, rest and come apart. A body has to be in the physics world before it can be joined, so
 * the helpers step once after making one. Joints are known by an integer handle, where 0 means
 * that none was made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

class JointTest : public PhysicsTest {
  protected:
    // Sets kinematic before the step, so the body enters the world in its final mode. A dynamic
    // one falls for that one step, which the tests' margins absorb.
    Rigidbody* Body(const std::string& name, Vector3 position, bool kinematic = false) {
        auto* rb = Ball(name, position, 0.2f)->AddComponent<Rigidbody>();
        rb->isKinematic = kinematic;
        Steps(1);  // in the world
        return rb;
    }
    // A ball hung from `pivot` by a joint at its centre, let go `length` to the side of it.
    Rigidbody* Pendulum(Vector3 pivot, float length, int& joint) {
        Rigidbody* bob = Body("bob", pivot + Vector3(length, 0, 0));
        joint = Physics::AddPointJoint(*bob, {-length, 0, 0}, nullptr, pivot);
        return bob;
    }
};

}  // namespace

TEST_F(JointTest, ABodyHungFromAFixedPointSwingsAcrossBelowItAtTheLengthOfItsJoint) {
    const Vector3 pivot{0, 10, 0};
    int joint = 0;
    Rigidbody* bob = Pendulum(pivot, 2, joint);
    ASSERT_NE(joint, 0);
    EXPECT_TRUE(Physics::HasJoint(joint));
    float lowest = 10, farthestBack = 2, worstLength = 0;
    // A 2 m pendulum swings across in about 1.4 s.
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        const Vector3 at = bob->transform()->position();
        // Tracks the extremes over the whole swing, since no particular step is sure to catch the
        // lowest point, 10 - 2 = 8, or the turn on the far side.
        lowest = std::min(lowest, at.y);
        farthestBack = std::min(farthestBack, at.x);
        worstLength = std::max(worstLength, std::fabs(Vector3::Distance(at, pivot) - 2));
    }
    EXPECT_LT(worstLength, 0.05f) << "the joint keeps the bob at its length";
    EXPECT_NEAR(lowest, 8, 0.1f) << "it passes right under the pivot";
    EXPECT_LT(farthestBack, -1.6f) << "and swings up the other side";
}

TEST_F(JointTest, AJointedBodyIsDraggedAlongByAKinematicOneItHangsFrom) {
    Rigidbody* hook = Body("hook", {0, 10, 0}, true);
    Rigidbody* load = Body("load", {0, 9, 0});
    ASSERT_NE(Physics::AddPointJoint(*load, {0, 1, 0}, hook, {0, 0, 0}), 0);
    for (int i = 0; i < 150; ++i) {
        // Moves 0.02 a step and ends at x = 2.98. Small steps let the joint pull the load along
        // without a violent jerk.
        hook->MovePosition({0.02f * static_cast<float>(i), 10, 0});
        Steps(1);
    }
    Steps(200);  // the swing dies down with the bodies' drag
    const Vector3 at = load->transform()->position();
    EXPECT_NEAR(Vector3::Distance(at, hook->transform()->position()), 1, 0.05f);
    EXPECT_GT(at.x, 2.0f) << "it came along with the hook, 3 m over";
}

TEST_F(JointTest, AJointSurvivesItsBodyTurnedKinematicAndBackAndTakesNewAnchors) {
    const Vector3 pivot{0, 10, 0};
    int joint = 0;
    Rigidbody* bob = Pendulum(pivot, 1, joint);
    Steps(20);
    // Bullet's body is taken out of its world and put back for the change.
    bob->isKinematic = true;
    Steps(5);
    bob->isKinematic = false;
    Steps(120);
    EXPECT_TRUE(Physics::HasJoint(joint));
    EXPECT_NEAR(Vector3::Distance(bob->transform()->position(), pivot), 1, 0.05f) << "still held";
    // Let down gently, as a rope is paid out, and left to come to rest.
    bob->drag = 2;
    // Lengthens the joint by 0.04 a step, from 1.04 to 3. The new anchor lies above the ball's
    // centre, so at rest the ball hangs at y = 10 - 3 = 7.
    for (int i = 1; i <= 50; ++i) {
        Physics::SetJointAnchors(joint, {0, 1 + 2 * static_cast<float>(i) / 50, 0}, pivot);
        Steps(1);
    }
    Steps(300);
    EXPECT_NEAR(Vector3::Distance(bob->transform()->position(), pivot), 3, 0.05f) << "let down to 3 m";
    EXPECT_NEAR(bob->transform()->position().y, 7, 0.05f) << "hanging under the pivot";
}

TEST_F(JointTest, AJointGoesWithEitherOfItsBodiesAndTheOtherFallsFree) {
    struct Case {
        const char* what;
        // Also decides whether the fall is checked: the load can drop only when it is the hook
        // that left.
        bool gone;  // the loose body (not the hook) is the one that leaves
        bool destroy;
    } cases[] = {{"the hook disabled", false, false},
                 {"the hook destroyed", false, true},
                 {"the load disabled", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rigidbody* hook = Body("hook", {0, 10, 0}, true);
        Rigidbody* load = Body("load", {5, 9, 0});
        Rigidbody* other = Body("other", {5, 9, 3});
        // The anchor on the hook is 5 to its side, at (5, 10, 0), which is also the point 1 above
        // the load, so the joint starts without strain.
        const int joint = Physics::AddPointJoint(*load, {0, 1, 0}, hook, {5, 0, 0});
        const int kept = Physics::AddPointJoint(*other, {0, 1, 0}, nullptr, {5, 10, 3});
        // Read before one of them may be destroyed.
        GameObject* const all[] = {hook->gameObject(), load->gameObject(), other->gameObject()};
        Steps(10);
        GameObject* leaving = (c.gone ? load : hook)->gameObject();
        if (c.destroy)
            Destroy(leaving);
        else
            leaving->SetActive(false);
        Steps(1);
        EXPECT_FALSE(Physics::HasJoint(joint));
        EXPECT_TRUE(Physics::HasJoint(kept)) << "a joint of other bodies stays";
        if (!c.gone) {
            Steps(50);
            EXPECT_LT(load->transform()->position().y, 5.0f) << "nothing holds it up";
        }
        Physics::RemoveJoint(kept);
        EXPECT_FALSE(Physics::HasJoint(kept));
        // A disabled object still exists and has to be destroyed here, while one already destroyed
        // must not be touched again. The step afterwards leaves the world empty for the next case.
        for (GameObject* go : all)
            if (go != leaving || !c.destroy) Destroy(go);
        Steps(1);
        EXPECT_EQ(PhysicsWorld::Current().jointCount(), 0u);
    }
}

TEST_F(JointTest, NoJointIsMadeForABodyOutsideTheWorldOrToItself) {
    Rigidbody* a = Body("a", {0, 10, 0});
    Rigidbody* b = Body("b", {1, 10, 0});
    // Switching the object off takes its body out of the world, so b is refused both as the
    // partner and as the body being joined.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Physics::AddPointJoint(*a, {}, b, {}), 0);
    EXPECT_EQ(Physics::AddPointJoint(*b, {}, nullptr, {}), 0);
    EXPECT_EQ(Physics::AddPointJoint(*a, {}, a, {}), 0);
    // A refusal must leave nothing behind, not even a joint whose handle was never given out.
    EXPECT_EQ(PhysicsWorld::Current().jointCount(), 0u);
}
