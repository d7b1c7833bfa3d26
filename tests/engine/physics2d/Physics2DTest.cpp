/*
 * Exercises 2D physics through a running engine: colliders are placed in the scene, time is
 * advanced in fixed steps, and the results are read back from queries, transforms and velocities.
 * Box() and Circle() build objects that hold only a collider, so a test adds a Rigidbody2D itself
 * where something should move. Recorder2D collects trigger callbacks in order of arrival, which
 * lets a test compare the whole history and not just the last event. Query tests call Raycast and
 * CircleCast straight after building the scene, without a step in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Objects.h"

using namespace engine;

namespace {

struct Recorder2D : Behaviour {
    std::vector<std::string> log;
    void OnTriggerEnter2D(Collider2D* c) override { log.push_back("enter " + c->gameObject()->name); }
    void OnTriggerExit2D(Collider2D* c) override { log.push_back("exit " + c->gameObject()->name); }
};

class Physics2DTest : public EngineTest {
  protected:
    // The position is the centre and the size is the full extent, so a 1x1 box at x = 5 spans 4.5
    // to 5.5. The distances expected below rest on this.
    GameObject* Box(const std::string& name, Vector2 position, Vector2 size, bool trigger = false) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(position));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return go;
    }
    GameObject* Circle(const std::string& name, Vector2 position, float radius) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(position));
        go->AddComponent<CircleCollider2D>()->radius = radius;
        return go;
    }
    void Steps(int n) {
        // At 0.02 seconds a step, 50 steps make one second of simulated time.
        for (int i = 0; i < n; ++i) rt.Step(0.02);
    }
};

const char* NameOf(const RaycastHit2D& hit) {
    // A miss becomes an empty string, so hits and misses can both be checked with STREQ. The
    // pointer goes into the object's own name and is good only while that object lives.
    return hit ? hit.collider->gameObject()->name.c_str() : "";
}

}  // namespace

TEST_F(Physics2DTest, RaycastReportsTheNearestSolidHit) {
    Box("far", {10, 0}, {1, 1});
    Box("near", {5, 0}, {1, 1});
    Box("zone", {2, 0}, {1, 1}, true);
    // Layer 8 is the bit the first ray clears from its mask with ~(1 << 8). The later rays pass no
    // mask, so they do meet this box.
    Box("hidden", {3, 0}, {1, 1})->layer = 8;

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20, ~(1 << 8));
    ASSERT_STREQ(NameOf(hit), "near") << "past the trigger and the masked-out layer";
    EXPECT_EQ(hit.point, Vector2(4.5f, 0));
    // A ray has no width, so its centroid is the contact point itself; the circle casts below are
    // where the two differ.
    EXPECT_EQ(hit.centroid, hit.point);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    // The fraction is the distance over the length asked for: 4.5 / 20 = 0.225.
    EXPECT_NEAR(hit.fraction, 4.5f / 20, 1e-5f);
    EXPECT_EQ(hit.transform, hit.collider->transform());

    // With no mask given, the nearest solid face is the hidden box's at 3 - 0.5 = 2.5. The trigger
    // before it, from 1.5 to 2.5, is still passed over.
    EXPECT_STREQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0})), "hidden");
    EXPECT_STREQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f)), "") << "the hidden box begins at 2.5";
    EXPECT_STREQ(NameOf(Physics2D::Raycast({0, 0}, {-1, 0})), "");
    EXPECT_STREQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0})), "") << "no direction, no ray";
}

TEST_F(Physics2DTest, CircleCastGivesTheCircleCentreAtContact) {
    Box("wall", {5, 0}, {1, 4});
    Box("ledge", {-5, 0.8f}, {2, 1});  // its lower corner is 0.3 above the cast line
    Circle("ball", {0, -5}, 1);
    struct Case {
        Vector2 direction;
        float radius;
        const char* name;
        Vector2 centroid;
        Vector2 point;
    };
    // For the ledge, the circle of radius 0.5 touches a corner 0.3 above its path, so its centre
    // is sqrt(0.25 - 0.09) = 0.4 short of the corner and stops at x = -3.6. For the ball, the
    // centres are 1 + 0.5 = 1.5 apart at contact, which gives y = -5 + 1.5 = -3.5.
    const Case cases[] = {
        {{1, 0}, 0.5f, "wall", {4.0f, 0}, {4.5f, 0}},          // flat face
        {{-1, 0}, 0.5f, "ledge", {-4 + 0.4f, 0}, {-4, 0.3f}},  // the corner: 0.3 up, 0.4 across
        {{-1, 0}, 0.2f, "", {}, {}},                           // passes under the ledge
        {{0, -1}, 0.5f, "ball", {0, -3.5f}, {0, -4}},          // circle on circle: radii add up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = Physics2D::CircleCast({0, 0}, c.radius, c.direction, 20);
        ASSERT_STREQ(NameOf(hit), c.name);
        // A miss has no contact to compare; its empty name was already checked above.
        if (!hit) continue;
        EXPECT_NEAR(hit.centroid.x, c.centroid.x, 1e-3f);
        EXPECT_NEAR(hit.centroid.y, c.centroid.y, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(hit.distance, Vector2::Distance({0, 0}, hit.centroid), 1e-3f);
        EXPECT_LT(Vector2::Dot(hit.normal, c.direction), 0) << "the normal faces the caster";
    }
    // The wall spans x from 4.5 to 5.5, so the cast begins at its centre, and nothing else lies
    // further along +x.
    EXPECT_FALSE(Physics2D::CircleCast({5, 0}, 0.5f, {1, 0}, 20))
        << "a circle starting inside is not stopped";
}

TEST_F(Physics2DTest, ABodyFallsThroughATriggerOntoTheFloorTellingBothObjects) {
    Box("floor", {0, -0.5f}, {20, 1});
    auto* zone = Box("zone", {0, 2}, {4, 1}, true);
    auto* zoneLog = zone->AddComponent<Recorder2D>();
    auto* ball = Circle("ball", {0, 4}, 0.25f);
    auto* body = ball->AddComponent<Rigidbody2D>();
    auto* ballLog = ball->AddComponent<Recorder2D>();
    // Half a second of free fall from rest at 9.81 would give about -4.9, so the bound of -4
    // leaves room for the integration. The ball has then dropped little more than a metre and is
    // far from the floor.
    Steps(25);
    EXPECT_LT(body->velocity().y, -4.0f);
    Steps(100);
    // The floor's top is at -0.5 + 0.5 = 0, so the centre rests one radius above it.
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f) << "resting on the floor";
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter ball", "exit ball"}));
    EXPECT_EQ(ballLog->log, (std::vector<std::string>{"enter zone", "exit zone"}));
}

TEST_F(Physics2DTest, GravityAndBodyTypesDecideWhatFalls) {
    // A pull of 2 makes the distances easy to check: half of 2 times one second squared is 1, and
    // a gravity scale of 0.5 halves it.
    Physics2D::SetGravity({0, -2});
    struct Case {
        RigidbodyType2D type;
        float gravityScale;
        float fallen;  // after one second
    };
    const Case cases[] = {
        {RigidbodyType2D::Dynamic, 1, 1.0f},
        {RigidbodyType2D::Dynamic, 0.5f, 0.5f},
        {RigidbodyType2D::Kinematic, 1, 0},
        {RigidbodyType2D::Static, 1, 0},
    };
    for (const Case& c : cases) {
        auto* go = Circle("body", {0, 0}, 0.5f);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->bodyType = c.type;
        rb->gravityScale = c.gravityScale;
        Steps(50);
        // Stepping can differ from the exact curve by about half a step's worth of final speed, 2
        // * 0.02 / 2 = 0.02, which the tolerance covers.
        EXPECT_NEAR(-go->transform()->position().y, c.fallen, 0.03f) << "type " << static_cast<int>(c.type);
        // The next case starts at the same origin, so this body has to be gone at once or the two
        // would overlap.
        DestroyImmediate(go);
    }
}

TEST_F(Physics2DTest, AGoneColliderIsNotHitAndHearsNothing) {
    auto* zone = Box("zone", {0, 1}, {4, 4}, true);
    auto* zoneLog = zone->AddComponent<Recorder2D>();
    auto* ball = Circle("ball", {0, 1}, 0.25f);
    // Without gravity the ball stays inside the zone, so no exit can come from movement.
    ball->AddComponent<Rigidbody2D>()->gravityScale = 0;
    auto* ballLog = ball->AddComponent<Recorder2D>();
    Steps(3);
    ASSERT_EQ(ballLog->log, std::vector<std::string>{"enter zone"});
    ASSERT_EQ(zoneLog->log, std::vector<std::string>{"enter ball"});
    EXPECT_STREQ(NameOf(Physics2D::Raycast({-5, 1}, {1, 0})), "ball");

    // The zone's recorder goes with its object, so zoneLog must not be read from here on.
    Destroy(zone);
    Steps(3);
    EXPECT_EQ(ballLog->log, std::vector<std::string>{"enter zone"}) << "no exit from a zone that is gone";
    Destroy(ball);
    rt.Step(0.02);
    EXPECT_STREQ(NameOf(Physics2D::Raycast({-5, 1}, {1, 0})), "");
}
