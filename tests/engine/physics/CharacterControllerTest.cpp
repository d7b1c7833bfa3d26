/*
 * Drives a character controller through small built scenes and compares where it ends up with
 * positions worked out from the geometry. Most tests place it at standing height, call Walk to
 * alternate a move with an engine frame, then read the transform, the grounded state and the
 * collision flags left by the last move. Contact distances include the 0.08 skin, so a wall stops
 * the axis at 0.5 + 0.08 = 0.58. Loops that rebuild a scene destroy its objects at the end of each
 * pass, since leftovers would block the next walker.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// A 2 m capsule of radius 0.5 standing on the floor rests with its transform this high:
// half its height plus the skin.
constexpr float kStandY = 1.08f;

class CharacterControllerTest : public PhysicsTest {
  protected:
    // Size, skin, step offset and slope limit stay at their defaults unless a test sets them, and
    // the expected positions rely on that.
    CharacterController* Controller(Vector3 position) {
        auto* go = GameObject::Create("player");
        go->transform()->SetPosition(position);
        return go->AddComponent<CharacterController>();
    }
    // Walks `frames` frames with a per-frame motion and gravity, as a player script does.
    void Walk(CharacterController* cc, Vector3 perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The downward 0.2 keeps the capsule pressed to the ground; without it a level move
            // would touch no floor and isGrounded() would be false.
            cc->Move(perFrame + Vector3(0, -0.2f, 0));
            rt.Step(kStep);
        }
    }
    // An inclined plane rising along +x from the floor at x = 2, as a static mesh.
    void Ramp(float degrees) {
        float rise = 10 * std::tan(degrees * Mathf::Deg2Rad);
        auto* go = GameObject::Create("ramp");
        // Both triangles are wound so that the cross product of their edges points up and towards
        // -x, the side the walker comes from.
        go->AddComponent<MeshCollider>()->SetMesh({{2, 0, -5}, {2, 0, 5}, {12, rise, 5}, {12, rise, -5}},
                                                  {0, 1, 2, 0, 2, 3});
    }
};

}  // namespace

TEST_F(CharacterControllerTest, IsGroundedWhenTheLastMoveTouchedTheFloor) {
    Floor();
    auto* cc = Controller({0, 3, 0});
    EXPECT_FALSE(HasFlag(cc->Move({0, -0.5f, 0}), CollisionFlags::Below));
    EXPECT_FALSE(cc->isGrounded()) << "still 1.4 m up";
    // Ten moves ask for 5 m down with about 1.4 m left, so the later ones press on the floor and
    // the last still reports Below.
    for (int i = 0; i < 10; ++i) cc->Move({0, -0.5f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_EQ(cc->collisionFlags(), CollisionFlags::Below);
    EXPECT_NEAR(cc->transform()->position().y, kStandY, 0.01f) << "resting on its skin";
    cc->Move({0, 1, 0});
    EXPECT_FALSE(cc->isGrounded()) << "jumping";
    EXPECT_NEAR(cc->transform()->position().y, kStandY + 1, 0.01f);
    cc->Move(Vector3::zero());
    EXPECT_FALSE(cc->isGrounded()) << "a move that does not reach down touches no ground";
}

TEST_F(CharacterControllerTest, SlidesAlongAWallAndStopsInACorner) {
    Floor();
    Box("wall", {2.5f, 1, 0}, {1, 4, 40});
    auto* cc = Controller({0, kStandY, 0});
    // Sixty frames ask for 6 m on each axis. The wall's face is at x = 2, so x stops at 1.42 while
    // z runs its full 6 m.
    Walk(cc, {0.1f, 0, 0.1f}, 60);
    Vector3 p = cc->transform()->position();
    EXPECT_NEAR(p.x, 2 - 0.5f - 0.08f, 0.01f) << "against the wall, its skin away";
    EXPECT_NEAR(p.z, 6.0f, 0.05f) << "the wall takes only the motion into it";
    EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(cc->isGrounded());

    // The face is at z = 8, so the axis stops at 7.42. That is 1.42 m on, about 15 of the 40
    // frames, which leaves the walker at rest in the corner before its position is sampled.
    Box("end", {0, 1, 8.5f}, {10, 4, 1});
    Walk(cc, {0.1f, 0, 0.1f}, 40);
    Vector3 corner = cc->transform()->position();
    Walk(cc, {0.1f, 0, 0.1f}, 20);
    EXPECT_NEAR(corner.z, 8 - 0.58f, 0.01f);
    EXPECT_LT(Vector3::Distance(corner, cc->transform()->position()), 1e-3f)
        << "pressed into a corner, it holds still";
}

TEST_F(CharacterControllerTest, StepsUpLedgesUpToItsStepOffset) {
    struct Case {
        float ledge;
        bool climbs;
    };
    // The heights bracket the default step offset, which must lie between 0.29 and 0.32 for these
    // results.
    for (const Case& c :
         {Case{0.2f, true}, Case{0.29f, true}, Case{0.32f, false}, Case{0.5f, false}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.ledge);
        auto* floor = Floor();
        // Spans x = 2 to 12 with its top at the ledge height. The 5 m walk ends well onto it, or
        // stops at 2 - 0.58 = 1.42 if it cannot climb.
        auto* ledge = Box("ledge", {7, c.ledge / 2, 0}, {10, c.ledge, 10});
        auto* cc = Controller({0, kStandY, 0});
        Walk(cc, {0.1f, 0, 0}, 50);
        Vector3 p = cc->transform()->position();
        if (c.climbs) {
            EXPECT_NEAR(p.y, kStandY + c.ledge, 0.01f);
            EXPECT_NEAR(p.x, 5.0f, 0.15f) << "at most a frame's motion lost climbing";
        } else {
            EXPECT_NEAR(p.y, kStandY, 0.01f);
            EXPECT_GT(p.x, 1.4f) << "walked up to the ledge";
            EXPECT_LT(p.x, 1.5f) << "and stayed in front of it";
        }
        EXPECT_TRUE(cc->isGrounded());
        for (auto* go : {floor, ledge, cc->gameObject()}) DestroyImmediate(go);
    }
}

TEST_F(CharacterControllerTest, WalksUnderALintelTheStepLiftWouldCatchOn) {
    // A doorway whose lintel is lower than the capsule's top once lifted by a step, but higher
    // than its top on the floor: a walker passes under it.
    for (float lintel : {2.2f, 2.4f, 2.5f}) {
        SCOPED_TRACE(lintel);
        auto* floor = Floor();
        // The centre is raised by half the beam's thickness, which puts its underside exactly at
        // the lintel height.
        auto* beam = Box("lintel", {0, lintel + 0.15f, 3}, {4, 0.3f, 0.3f});
        auto* cc = Controller({0, kStandY, 0});
        // With skin the capsule's top is at 1.08 + 1 + 0.08 = 2.16 on the floor and 2.61 when
        // lifted by 0.45. The three lintels lie between, so a lift that is not given up when
        // blocked would stop the walker.
        cc->stepOffset = 0.45f;
        Walk(cc, {0, 0, 0.1f}, 60);
        EXPECT_NEAR(cc->transform()->position().z, 6, 0.05f);
        EXPECT_NEAR(cc->transform()->position().y, kStandY, 0.01f);
        for (auto* go : {floor, beam, cc->gameObject()}) DestroyImmediate(go);
    }
    // One lower than the capsule itself still stops it.
    Floor();
    // The underside is at 1.8 - 0.15 = 1.65, below the capsule's top at 2.08.
    Box("beam", {0, 1.8f, 3}, {4, 0.3f, 0.3f});
    auto* cc = Controller({0, kStandY, 0});
    Walk(cc, {0, 0, 0.1f}, 60);
    EXPECT_LT(cc->transform()->position().z, 3);
}

TEST_F(CharacterControllerTest, WalksUpGentleSlopesAndStopsAtSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    // The 44 and 47 degree cases bracket the default slope limit.
    for (const Case& c : {Case{20, true}, Case{40, true}, Case{44, true}, Case{47, false}, Case{70, false}}) {
        SCOPED_TRACE(c.degrees);
        Floor();
        Ramp(c.degrees);
        auto* cc = Controller({0, kStandY, 0});
        Walk(cc, {0.05f, 0, 0}, 100);
        Vector3 p = cc->transform()->position();
        if (c.climbs) {
            EXPECT_GT(p.x, 4.5f);
            // The skin's lower sphere (radius 0.58, 0.5 below the transform) rests on the slope.
            float surface = (p.x - 2) * std::tan(c.degrees * Mathf::Deg2Rad);
            // A sphere of radius r touching a slope has its centre r / cos(angle) above the
            // surface, measured vertically. At 20 degrees and x = 5 that gives 1.09 + 0.62 + 0.5 =
            // 2.21.
            EXPECT_NEAR(p.y, surface + 0.58f / std::cos(c.degrees * Mathf::Deg2Rad) + 0.5f, 0.01f);
        } else {
            EXPECT_LT(p.x, 2.0f);
            EXPECT_NEAR(p.y, kStandY, 0.01f) << "no way up";
        }
        // One frame of gravity alone shows that the controller is also grounded at rest on a slope
        // it can climb.
        Walk(cc, {0, 0, 0}, 1);
        EXPECT_TRUE(cc->isGrounded());
        // Floor, ramp and controller are all found through their colliders, as Ramp() hands back
        // no pointer.
        for (auto* go : FindObjectsOfType<Collider>()) DestroyImmediate(go->gameObject());
    }
}

TEST_F(CharacterControllerTest, TakesPartInRaysAndIsPushedOutOfWhatMovesIntoIt) {
    Floor();
    auto* cc = Controller({0, kStandY, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, cc);
    // Rays meet the capsule itself, 1 m above its centre, and not the skin around it.
    EXPECT_NEAR(hit.point.y, kStandY + 1, 1e-3f);

    // Its near face is at x = 0.45 and the capsule reaches 0.5, an overlap of 0.05. The next move
    // resolves it although it asks for no sideways motion.
    Box("door", {0.7f, 1, 0}, {0.5f, 2, 2});  // swings into the capsule's side
    cc->Move({0, -0.1f, 0});
    EXPECT_NEAR(cc->transform()->position().x, 0.45f - 0.5f, 0.01f) << "out of the door's way";
}

TEST_F(CharacterControllerTest, WhileDisabledItDoesNotMoveAndCodeMayPlaceItAnywhere) {
    Floor();
    auto* cc = Controller({0, kStandY, 0});
    cc->set_enabled(false);
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(cc->transform()->position(), Vector3(0, kStandY, 0));
    // The ray ends at y = 1.5, below the capsule's top at 2.08 but above the floor, so a hit could
    // only be the controller.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), 3.5f)) << "out of the world while disabled";
    cc->transform()->SetPosition({20, 10, 0});
    cc->set_enabled(true);
    // Sixty frames allow 12 m of fall, more than the 8.92 m down to standing height.
    Walk(cc, Vector3::zero(), 60);
    EXPECT_LT(Vector3::Distance(cc->transform()->position(), {20, kStandY, 0}), 0.01f)
        << "fell from where it was put";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, cc);
}
