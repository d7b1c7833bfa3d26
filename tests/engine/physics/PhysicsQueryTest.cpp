/*
 * Checks rays, sphere casts and overlap tests against colliders of known size and place. Most
 * tests run no step at all, so the answers have to come from where the colliders stand at the
 * moment of the call. Expected distances follow from half sizes: a unit box centred at z 5 shows
 * its face at 4.5. Results are usually reduced to object names, which makes a failing case
 * readable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"

using namespace engine;

namespace {

class PhysicsQueryTest : public PhysicsTest {
  protected:
    // Gives the name of the first object within 100 units, or an empty string on a miss, so a
    // table of cases can state either outcome as one expected value.
    std::string NearestAlongZ(Vector3 origin, int mask = Physics::DefaultRaycastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        RaycastHit hit;
        if (!Physics::Raycast(origin, Vector3::forward(), hit, 100, mask, triggers)) return "";
        return hit.collider->gameObject()->name;
    }
};

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (auto* c : colliders) out.push_back(c->gameObject()->name);
    // Sorted so that no test depends on the order in which a query returns its colliders. Expected
    // lists therefore have to be written in alphabetical order.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST_F(PhysicsQueryTest, RaycastReportsTheNearestHitAndRaycastAllEveryColliderNearestFirst) {
    // Made far to near, so that creation order cannot pass for distance order.
    Box("far", {0, 0, 15}, Vector3::one());
    Box("mid", {0, 0, 10}, Vector3::one());
    Box("near", {0, 0, 5}, Vector3::one());

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(hit.transform, hit.collider->transform());

    auto all = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
    ASSERT_EQ(all.size(), 3u);
    std::vector<std::string> order;
    for (auto& h : all) order.push_back(h.collider->gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"near", "mid", "far"}));
    EXPECT_NEAR(all[2].distance, 14.5f, 1e-4f);

    // The faces lie at 4.5, 9.5 and 14.5, so a reach of 12 takes in the first two, and the 4.4
    // below stops just short of the nearest.
    EXPECT_EQ(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 12).size(), 2u)
        << "maxDistance bounds the ray";
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 4.4f));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero())) << "no direction, no ray";
}

// The boxes stand in one line, so the name returned is that of the nearest one the mask lets
// through. The default mask passes over "ignored" at 3 and finds "monster" at 6, while AllLayers
// stops at 3. A mask made from an unknown name finds nothing, just like a mask of 0.
TEST_F(PhysicsQueryTest, LayerMasksChooseWhatRaysSee) {
    // The name has to be registered before NameToLayer and GetMask look it up further down.
    LayerMask::SetLayerName(8, "Monster");
    Box("default", {0, 0, 9}, Vector3::one());
    Box("monster", {0, 0, 6}, Vector3::one(), false, LayerMask::NameToLayer("Monster"));
    Box("ignored", {0, 0, 3}, Vector3::one(), false, 2);  // the "Ignore Raycast" layer
    struct Case {
        int mask;
        const char* expected;
    };
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, "monster"}, {Physics::AllLayers, "ignored"},
        {LayerMask::GetMask("Default"), "default"}, {LayerMask::GetMask("Monster", "Default"), "monster"},
        {LayerMask::GetMask("NoSuchLayer"), ""},    {0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestAlongZ(Vector3::zero(), c.mask), c.expected) << "mask " << c.mask;
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
}

// UseGlobal follows the global switch, while Collide and Ignore overrule it in either direction.
// The zone stands in front of the wall, so the name returned tells whether the trigger was seen.
TEST_F(PhysicsQueryTest, QueriesSkipTriggersUnlessAsked) {
    Box("zone", {0, 0, 3}, Vector3::one(), true);
    Box("wall", {0, 0, 6}, Vector3::one());
    struct Case {
        bool global;
        QueryTriggerInteraction triggers;
        const char* expected;
    };
    const Case cases[] = {
        {false, QueryTriggerInteraction::UseGlobal, "wall"},
        {false, QueryTriggerInteraction::Collide, "zone"},
        {true, QueryTriggerInteraction::UseGlobal, "zone"},
        {true, QueryTriggerInteraction::Ignore, "wall"},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.global);
        EXPECT_EQ(NearestAlongZ(Vector3::zero(), Physics::AllLayers, c.triggers), c.expected)
            << "global " << c.global << ", interaction " << static_cast<int>(c.triggers);
        // This sphere sits inside the zone and reaches nothing else, so it reports a touch in just
        // those cases where the ray names the zone.
        EXPECT_EQ(Physics::CheckSphere({0, 0, 3}, 0.2f, Physics::AllLayers, c.triggers),
                  std::string(c.expected) == "zone");
    }
}

// The distance of a sphere cast is how far the centre travels before the surface touches: with
// radius 1.5 the face at 4.5 is met after 3.
TEST_F(PhysicsQueryTest, SphereCastMeetsWhatTheSphereSweeps) {
    Box("wall", {0, 0, 5}, {4, 4, 1});
    // Spans x 0.3 to 1.3 with its near face at z -4.5. A 0.5 sphere meets the edge at x 0.3 when
    // its centre is sqrt(0.25 - 0.09) = 0.4 short of that face, hence the 4.1 below.
    Box("post", {0.8f, 0, -5}, Vector3::one());  // beside the line behind the origin
    struct Case {
        Vector3 origin;
        Vector3 direction;
        float radius;
        float distance;  // negative: no hit
    };
    const Case cases[] = {
        {{0, 0, 0}, Vector3::forward(), 0.5f, 4.0f},  // the face at z 4.5, less the radius
        {{0, 0, 0}, Vector3::forward(), 1.5f, 3.0f},
        {{0, 0, 4}, Vector3::forward(), 1.0f, -1},  // starts inside the wall: not in its way
        {{0, 0, 0}, Vector3::back(), 0.2f, -1},     // the post is 0.3 to the side of a 0.2 sphere
        {{0, 0, 0}, Vector3::back(), 0.5f, 4.1f},   // a 0.5 sphere grazes the post's edge
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Physics::SphereCast(c.origin, c.radius, c.direction, hit, 20);
        ASSERT_EQ(found, c.distance >= 0) << "radius " << c.radius << " towards z " << c.direction.z;
        if (found) {
            EXPECT_NEAR(hit.distance, c.distance, 0.01f) << "radius " << c.radius;
        }
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero(), 0.5f, Vector3::forward(), hit));
    // The point lies on the wall's surface, not at the sphere's centre, which has stopped at z 4.
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::back(), 20)) << "a ray passes beside the post";
}

TEST_F(PhysicsQueryTest, OverlapSphereFindsEveryColliderTheSphereTouches) {
    Box("a", {0, 0, 0}, Vector3::one());
    Box("b", {3, 0, 0}, Vector3::one());
    Ball("c", {6, 0, 0}, 0.5f);
    Box("zone", {1.5f, 0, 0}, Vector3::one(), true);
    struct Case {
        Vector3 center;
        float radius;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{1.5f, 0, 0}, 1.2f, {"a", "b"}},  // each box face is 1 away
        {{1.5f, 0, 0}, 0.9f, {}},
        {{4.5f, 0, 0}, 1.1f, {"b", "c"}},
        {{0, 0, 0}, 0.1f, {"a"}},  // wholly inside
        {{0, 5, 0}, 1.0f, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Physics::OverlapSphere(c.center, c.radius)), c.expected) << "at x " << c.center.x;
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius), !c.expected.empty()) << "at x " << c.center.x;
    }
    // The same sphere that found nothing in the table finds the zone once triggers are asked for.
    EXPECT_EQ(Names(Physics::OverlapSphere({1.5f, 0, 0}, 0.9f, Physics::AllLayers,
                                           QueryTriggerInteraction::Collide)),
              std::vector<std::string>{"zone"});
}

// No step runs here, so each change to the transform, the parent, the size or the scale has to be
// visible to the very next query.
TEST_F(PhysicsQueryTest, CollidersAreFoundWhereTheirTransformIsWithoutAStep) {
    auto* parent = GameObject::Create("parent");
    auto* crate = Box("crate", {0, 0, 5}, Vector3::one());
    crate->transform()->SetParent(parent->transform());
    EXPECT_EQ(NearestAlongZ(Vector3::zero()), "crate") << "hit in the frame it was made";

    crate->transform()->SetPosition({10, 0, 5});
    EXPECT_EQ(NearestAlongZ(Vector3::zero()), "");
    EXPECT_EQ(NearestAlongZ({10, 0, 0}), "crate");

    // The crate keeps its local place at x 10, so moving the parent to -10 brings it back to world
    // x 0 and into the ray's path.
    parent->transform()->SetPosition({-10, 0, 0});
    EXPECT_EQ(NearestAlongZ({0, 0, 0}), "crate") << "moved with its parent";

    // Four deep around z 5 puts the near face at 3.
    crate->GetComponent<BoxCollider>()->size = {1, 1, 4};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f) << "a new size counts at once";

    // The scale doubles both the crate's local z of 5 and its depth of 4. It now reaches from 6 to
    // 14, and bounds() reports that scaled depth of 8 although size still reads 4.
    parent->transform()->SetLocalScale({1, 1, 2});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f) << "centre at z 10, four deep after scaling: the face at 6";
    EXPECT_NEAR(crate->GetComponent<BoxCollider>()->bounds().size().z, 8.0f, 1e-3f);
}

TEST_F(PhysicsQueryTest, ColliderLeavesTheWorldWhenDisabledDeactivatedOrDestroyed) {
    auto* crate = Box("crate", {0, 0, 5}, Vector3::one());
    auto* box = crate->GetComponent<BoxCollider>();
    box->set_enabled(false);
    EXPECT_EQ(NearestAlongZ(Vector3::zero()), "");
    box->set_enabled(true);
    EXPECT_EQ(NearestAlongZ(Vector3::zero()), "crate");
    crate->SetActive(false);
    EXPECT_EQ(NearestAlongZ(Vector3::zero()), "");
    crate->SetActive(true);
    EXPECT_EQ(NearestAlongZ(Vector3::zero()), "crate");
    // Unlike disabling and deactivating, which are queried straight away, Destroy is given a step
    // to take effect before the ray is cast. Neither crate nor box may be used after it.
    Destroy(crate);
    rt.Step(kStep);
    EXPECT_EQ(NearestAlongZ(Vector3::zero()), "");
}

// A hit names two things: collider is the part that was struck, while transform and rigidbody
// belong to the body that carries it. The two parts stand at x 3 and x 0, so each ray can only
// meet one of them.
TEST_F(PhysicsQueryTest, HitsOnABodysChildColliderNameTheChildAndTheBody) {
    auto* cart = GameObject::Create("cart");
    auto* body = cart->AddComponent<Rigidbody>();
    body->useGravity = false;
    auto* wheel = Box("wheel", {3, 0, 5}, Vector3::one());
    wheel->transform()->SetParent(cart->transform());
    Box("lid", {0, 0, 5}, Vector3::one())->transform()->SetParent(cart->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, wheel->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.transform, cart->transform());
    EXPECT_EQ(wheel->GetComponent<BoxCollider>()->attachedRigidbody(), body);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "lid");

    body->set_enabled(false);
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.rigidbody, nullptr) << "without its body the collider stays where it is, static";
}

// The ray starts in the middle of the room and leaves through its side at z 2. That crossing must
// not count, or "room" would hide the box behind it.
TEST_F(PhysicsQueryTest, RaysDoNotReportTheColliderTheyStartIn) {
    Box("room", Vector3::zero(), {4, 4, 4});
    Box("beyond", {0, 0, 5}, Vector3::one());
    EXPECT_EQ(NearestAlongZ(Vector3::zero()), "beyond");
}

// Each ray falls from y 5 and the height it hits gives the shape away. A capsule's height includes
// its caps: height 4 and radius 0.5 put a cap's centre 1.5 from the middle, so at 1.9 the ray is
// 0.4 off it and hits at sqrt(0.25 - 0.16) = 0.3. Upright, the same capsule is only 0.5 wide and
// the ray at 1.9 misses.
TEST_F(PhysicsQueryTest, ShapesStandWhereTheirFieldsAndTheirObjectPutThem) {
    struct Case {
        const char* shape;
        std::function<void(GameObject*)> build;
        Vector3 origin;  // a ray straight down from here
        float hitY;      // negative: no hit
    };
    auto capsule = [](int direction) {
        // The direction is captured by value because the returned builder runs long after this
        // call has ended.
        return [direction](GameObject* go) {
            auto* c = go->AddComponent<CapsuleCollider>();
            c->direction = direction;
            c->height = 4;
            c->radius = 0.5f;
        };
    };
    const Case cases[] = {
        {"capsule along x: the cap, 0.4 past its centre", capsule(CapsuleCollider::X), {1.9f, 5, 0}, 0.3f},
        {"capsule along y is thin in x", capsule(CapsuleCollider::Y), {1.9f, 5, 0}, -1},
        {"capsule along y is tall", capsule(CapsuleCollider::Y), {0, 5, 0}, 2},
        {"capsule along z", capsule(CapsuleCollider::Z), {0, 5, 1.9f}, 0.3f},
        {"sphere off centre",
         [](GameObject* go) {
             go->AddComponent<SphereCollider>()->center = {3, 0, 0};
         },
         {3, 5, 0},
         0.5f},
        {"sphere scaled by its largest axis",
         [](GameObject* go) {
             // Only z is stretched, yet the sphere grows in y as well: a radius of 0.5 times the
             // largest factor, 4, puts its top at 2.
             go->transform()->SetLocalScale({1, 1, 4});
             go->AddComponent<SphereCollider>();
         },
         {0, 5, 0},
         2},
        {"box turned a quarter about z",
         [](GameObject* go) {
             // The six units along x end up along y, so the top is at 3 instead of 0.5.
             go->transform()->SetEulerAngles({0, 0, 90});
             go->AddComponent<BoxCollider>()->size = {6, 1, 1};
         },
         {0, 5, 0},
         3},
        {"box centre turned with its object",
         [](GameObject* go) {
             go->transform()->SetEulerAngles({0, 90, 0});
             go->AddComponent<BoxCollider>()->center = {0, 0, 3};  // local z is world x
         },
         {3, 5, 0},
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        auto* go = GameObject::Create("shape");
        c.build(go);
        RaycastHit hit;
        bool found = Physics::Raycast(c.origin, Vector3::down(), hit, 10);
        ASSERT_EQ(found, c.hitY >= 0);
        if (found) {
            EXPECT_NEAR(hit.point.y, c.hitY, 1e-3f);
        }
        // Removed at once, as the next case builds its shape at the same place and would otherwise
        // be hit together with this one.
        DestroyImmediate(go);
    }
}

TEST_F(PhysicsQueryTest, AMeshCountsOnceForRaycastAllAtItsNearestCrossing) {
    // A closed unit cube of twelve triangles: a ray crosses its surface twice.
    std::vector<Vector3> v;
    // The low three bits of i choose the side in x, y and z: i = 5 gives (0.5, -0.5, 5.5). The
    // cube spans z 4.5 to 5.5.
    for (int i = 0; i < 8; ++i)
        v.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, (i & 4 ? 0.5f : -0.5f) + 5});
    // Two triangles make a face. Those of the front and back faces share a diagonal through the
    // middle, which is where the ray passes, so several triangles are met and still only one hit
    // may come back.
    std::vector<int> t = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                          2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    auto* cube = GameObject::Create("cube");
    cube->AddComponent<MeshCollider>()->SetMesh(v, t);
    auto all = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NEAR(all[0].distance, 4.5f, 1e-4f);
    // The collider stays on its object with no triangles left, and the query has to cope with
    // that.
    cube->GetComponent<MeshCollider>()->SetMesh({}, {});
    EXPECT_TRUE(Physics::RaycastAll(Vector3::zero(), Vector3::forward()).empty())
        << "an empty mesh is nothing";
}
