/*
 * Runs five kinds of cast, rays and round shapes in 3-D and 2-D, through the same scenes. CastOf
 * turns a Kind into the matching call and brings the results into one Cast struct, so a test can
 * loop over kinds and spell out only their differences. Scenes used for both dimensions are built
 * twice, since the 3-D and 2-D physics worlds do not see each other's colliders. Expected impacts
 * come from the closed-form curve, with tolerances wide enough for a path walked in short steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BallisticsScene.h"
#include "engine/physics/Physics.h"
#include "game/ballistics/Ballistics.h"

using namespace engine;

namespace {

// The order has to match the names array in NameOf, which is indexed by the enum value.
enum class Kind { Ray, Sphere, Straight, Ray2D, Circle };
const char* NameOf(Kind k) {
    const char* names[] = {"Raycast", "SphereCast", "straight SphereCast", "Raycast2D", "CircleCast"};
    return names[static_cast<int>(k)];
}
bool Is2D(Kind k) {
    return k == Kind::Ray2D || k == Kind::Circle;
}

// Any of the five casts, its 2-D results lifted to z = 0.
struct Cast {
    bool struck = false;
    std::vector<PathEntry> path;
    // Starts at −1, a length no cast can report, so a call that leaves the distance unwritten
    // fails the checks for 0.
    float distance = -1;
    std::string hit;
    // The point is where the surfaces touch; only the 2-D branch fills the centroid, and 3-D casts
    // leave it at its default.
    Vector3 point, centroid;
};

// Parameters a kind cannot use are dropped without notice: rays ignore the radius, the straight
// cast ignores the acceleration, and the start collider reaches only the two 3-D sphere casts.
Cast CastOf(Kind kind, Vector3 start, Vector3 velocity, Vector3 acceleration, float radius, float resolution,
            float maxLength, const Collider* startCollider = nullptr) {
    Cast c;
    const int all = Physics::AllLayers;
    if (Is2D(kind)) {
        RaycastHit2D hit;
        std::vector<PathEntry2D> path;
        Vector2 s(start), v(velocity), a(acceleration);
        c.struck = kind == Kind::Ray2D
                       ? Ballistics::Raycast2D(s, v, a, resolution, maxLength, all, hit, path, c.distance)
                       : Ballistics::CircleCast(s, nullptr, v, a, radius, resolution, maxLength, all, hit,
                                                path, c.distance);
        for (const PathEntry2D& e : path)
            c.path.push_back({Vector3(e.position), Vector3(e.velocity), e.time});
        if (hit) c.hit = hit.collider->gameObject()->name;
        c.point = Vector3(hit.point);
        c.centroid = Vector3(hit.centroid);
        return c;
    }
    RaycastHit hit;
    switch (kind) {
        case Kind::Ray:
            c.struck = Ballistics::Raycast(start, velocity, acceleration, resolution, maxLength, all, hit,
                                           c.path, c.distance);
            break;
        case Kind::Sphere:
            c.struck = Ballistics::SphereCast(start, startCollider, velocity, acceleration, radius,
                                              resolution, maxLength, all, hit, c.path, c.distance);
            break;
        // The 2-D kinds have returned by now, so the default is the straight cast, the overload
        // without an acceleration.
        default:
            c.struck = Ballistics::SphereCast(start, startCollider, velocity, radius, resolution, maxLength,
                                              all, hit, c.path, c.distance);
    }
    if (hit.collider) c.hit = hit.collider->gameObject()->name;
    c.point = hit.point;
    return c;
}

class CastTest : public BallisticsSceneTest {
  protected:
    // A wall whose face toward the origin is the plane x = 4.5, in both worlds.
    void Wall() {
        Box("wall", {5, 0, 0}, {1, 4, 4});
        Box2D("wall", {5, 0}, {1, 4});
    }
};

const Vector3 kGravity(0, -9.81f, 0);
const Kind kAllKinds[] = {Kind::Ray, Kind::Sphere, Kind::Straight, Kind::Ray2D, Kind::Circle};

}  // namespace

// The wall is close ahead, so an empty result comes from the missing motion and not from an empty
// scene. A step length of zero would never bring a walk closer to its limit, so it has to be
// refused at the outset.
TEST_F(CastTest, WithoutVelocityOrStepLengthACastWalksNowhere) {
    Wall();
    for (Kind k : kAllKinds) {
        SCOPED_TRACE(NameOf(k));
        Cast still = CastOf(k, {4, 0, 0}, Vector3::zero(), kGravity, 0.1f, 0.01f, 10);
        EXPECT_FALSE(still.struck);
        EXPECT_TRUE(still.path.empty());
        EXPECT_EQ(still.distance, 0.0f);
        EXPECT_EQ(still.hit, "");
        if (k == Kind::Straight) continue;  // it takes no steps
        Cast stuck = CastOf(k, {4, 0, 0}, {10, 0, 0}, kGravity, 0.1f, 0.0f, 10);
        EXPECT_FALSE(stuck.struck);
        EXPECT_TRUE(stuck.path.empty());
    }
}

// The start is 0.005 from contact while a step is 0.01 long, so the very first query finds the
// wall. At speed 10 that takes 0.0005 s, in which gravity pulls the shot down by about 1.2e-6,
// well inside the tolerance on y.
TEST_F(CastTest, AFirstQueryThatHitsGivesTheStartAndTheImpact) {
    Wall();
    for (Kind k : kAllKinds) {
        bool ray = k == Kind::Ray || k == Kind::Ray2D;
        for (float radius : {0.2f, 0.45f}) {
            // A ray has no radius; zeroing it puts the start right before the wall, and the break
            // below skips a second, identical round.
            if (ray) radius = 0;
            SCOPED_TRACE(testing::Message() << NameOf(k) << " radius " << radius);
            // Half a step short of touching the wall.
            Vector3 start(4.5f - radius - 0.005f, 0, 0);
            Cast c = CastOf(k, start, {10, 0, 0}, kGravity, radius, 0.01f, 10);
            ASSERT_TRUE(c.struck);
            EXPECT_EQ(c.hit, "wall");
            ASSERT_EQ(c.path.size(), 2u);
            EXPECT_EQ(c.path[0].position, start);
            EXPECT_EQ(c.path[0].time, 0.0f);
            EXPECT_NEAR(c.path[1].position.x, 4.5f - radius, 1e-4f) << "the shape's centre at contact";
            EXPECT_NEAR(c.path[1].position.y, 0.0f, 1e-5f);
            EXPECT_NEAR(c.path[1].time, 0.005f / 10, 1e-5f);
            // No step was walked; the straight cast reports how far its one sweep went.
            EXPECT_NEAR(c.distance, k == Kind::Straight ? 0.005f : 0.0f, 1e-5f);
            if (ray) break;
        }
    }
}

TEST_F(CastTest, AShotThroughAGapHitsTheWallBehind) {
    // Two blocks at x = 3 leave a gap from y = -0.5 to 0.5; the back wall's face is x = 7.5.
    Box("upper", {3, 1.5f, 0}, {1, 2, 4});
    Box("lower", {3, -1.5f, 0}, {1, 2, 4});
    Box("back", {8, 0, 0}, {1, 10, 10});
    Box2D("upper", {3, 1.5f}, {1, 2});
    Box2D("lower", {3, -1.5f}, {1, 2});
    Box2D("back", {8, 0}, {1, 10});
    struct Case {
        Kind kind;
        float radius;
        float height;  // of the start
        const char* hit;
    };
    const Case cases[] = {
        {Kind::Ray, 0, 0, "back"},
        {Kind::Sphere, 0.3f, 0, "back"},
        {Kind::Sphere, 0.45f, 0, "lower"},
        {Kind::Straight, 0.45f, 0, "back"},
        {Kind::Straight, 0.3f, 0.3f, "upper"},
        {Kind::Ray2D, 0, 0, "back"},
        {Kind::Circle, 0.3f, 0, "back"},
        {Kind::Circle, 0.45f, 0, "lower"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << " radius " << c.radius);
        // At 20 m/s the shot has dropped 0.15 by the far side of the gap.
        Cast cast = CastOf(c.kind, {0, c.height, 0}, {20, 0, 0}, kGravity, c.radius, 0.01f, 30);
        ASSERT_TRUE(cast.struck);
        EXPECT_EQ(cast.hit, c.hit);
        // The formula below holds only for the flat back wall; for the blocks, knowing which one
        // was struck is enough.
        if (std::string(c.hit) != "back") continue;
        // Where the curve meets the wall: y = -g/2 (x / vx)², flat for the straight cast.
        float x = 7.5f - c.radius;
        float drop = c.kind == Kind::Straight ? 0.0f : 4.905f * (x / 20) * (x / 20);
        const PathEntry& impact = cast.path.back();
        EXPECT_NEAR(impact.position.x, x, 1e-3f);
        EXPECT_NEAR(impact.position.y, -drop, 5e-3f);
        // Gravity has no horizontal part, so x still grows at 20 per second and x / 20 is the time
        // of impact.
        EXPECT_NEAR(impact.time, x / 20, 1e-3f);
    }
}

TEST_F(CastTest, WithNothingToHitTheWalkStopsAtItsLimit) {
    // Up and over: the path curves, so the length walked outgrows the reach from the start.
    const Vector3 start(1, 1, 0), velocity(3, 3, 0);
    // The limit may be overrun because a walk advances in whole steps; two and a half steps is the
    // tolerated excess.
    const float limit = 2, step = 0.01f, slack = 2.5f * step;
    for (Kind k : kAllKinds) {
        SCOPED_TRACE(NameOf(k));
        Cast c = CastOf(k, start, velocity, kGravity, 0.1f, step, limit);
        EXPECT_FALSE(c.struck);
        ASSERT_FALSE(c.path.empty());
        float reach = Vector3::Distance(start, c.path.back().position);
        // Summing the recorded segments gives the length independently of the distance the cast
        // reports.
        float walked = 0;
        for (size_t i = 1; i < c.path.size(); ++i)
            walked += Vector3::Distance(c.path[i - 1].position, c.path[i].position);
        EXPECT_NEAR(c.distance, walked, 1e-4f) << "distance is the length walked";
        // CircleCast is limited by the length walked, the others by the reach.
        float limited = k == Kind::Circle ? walked : reach;
        EXPECT_GE(limited, limit);
        EXPECT_LT(limited, limit + slack);
        if (k == Kind::Straight) {
            EXPECT_EQ(c.path.size(), 2u) << "the start and the end of its reach";
        } else if (k == Kind::Circle) {
            // These two checks make sure the path bends enough to tell the rules apart: on a
            // nearly straight path, reach and walked length would agree and either limit would
            // pass.
            EXPECT_LT(reach, limit - 0.05f);
        } else {
            EXPECT_GT(walked, limit + 0.05f);
        }
    }
}

// The impact in the path is the circle's centre, while the hit point lies on the collider. On the
// ledge the corner is at (−4, 0.3): with radius 0.5 the centre is √(0.25 − 0.09) = 0.4 away
// across, at x = −3.6. For a ray the two coincide. Zero acceleration keeps the cast line straight.
TEST_F(CastTest, TwoDimensionalImpactsAreWhereTheCircleCentreTouches) {
    Box2D("wall", {5, 0}, {1, 4});
    Box2D("ledge", {-5, 0.8f}, {2, 1});  // its lower corner is 0.3 above the cast line
    struct Case {
        Kind kind;
        Vector3 velocity;
        Vector3 impact, point;
    };
    const Case cases[] = {
        {Kind::Circle, {10, 0, 0}, {4, 0, 0}, {4.5f, 0, 0}},
        {Kind::Circle, {-10, 0, 0}, {-3.6f, 0, 0}, {-4, 0.3f, 0}},  // on the corner: 0.3 up, 0.4 across
        {Kind::Ray2D, {10, 0, 0}, {4.5f, 0, 0}, {4.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.kind) << " toward " << c.velocity.x);
        Cast cast = CastOf(c.kind, Vector3::zero(), c.velocity, Vector3::zero(), 0.5f, 0.05f, 20);
        ASSERT_TRUE(cast.struck);
        EXPECT_NEAR(cast.path.back().position.x, c.impact.x, 1e-3f);
        EXPECT_NEAR(cast.path.back().position.y, c.impact.y, 1e-3f);
        EXPECT_NEAR(cast.point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(cast.point.y, c.point.y, 1e-3f);
    }
}

// The sphere starts resting on the floor, whose top is y = 0, so it touches the collider it
// leaves. Passing that collider as the start must keep the launch contact from counting as the
// hit, yet the floor has to count again on the way down.
TEST_F(CastTest, AShotLeavingTheFloorLandsOnTheSameFloor) {
    GameObject* floor = Box("floor", {0, -0.5f, 0}, {100, 1, 100});
    const float radius = 0.1f;
    Cast c = CastOf(Kind::Sphere, {0, radius, 0}, {2, 2, 0}, kGravity, radius, 0.01f, 10,
                    floor->GetComponent<Collider>());
    ASSERT_TRUE(c.struck);
    EXPECT_EQ(c.hit, "floor");
    // Back at the height it left from after 2·vy / g.
    EXPECT_NEAR(c.path.back().position.x, 2 * 2 * 2 / 9.81f, 0.01f);
    EXPECT_NEAR(c.path.back().position.y, radius, 1e-3f);
}
