/*
 * Tests a launcher that predicts a bouncing ballistic shot, and a ball that flies the predicted
 * path before physics takes it over. The tests set up a launcher, call Predict to fill its list of
 * segments and, where a ball is needed, call Shoot, whose follower then moves as frames are
 * stepped. Predict comes before Shoot, since the flight is compared with that plan. Collision logs
 * on the surfaces record which impacts were delivered. Later tests cover the drawn line, added
 * accelerations and aiming.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BallisticsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "game/ballistics/BallisticCasting.h"
#include "game/ballistics/BallisticPathFollow.h"
#include "game/ballistics/Sample2Projectile.h"
#include "game/ballistics/TrickShot.h"
#include "game/ballistics/TrickShotConstantAcceleration.h"
#include "game/ballistics/TrickShotLine.h"

using namespace engine;

namespace {

constexpr int kBallLayer = 8;  // out of the prediction's and the follower's layers
constexpr float kRadius = 0.1f;
const char* const kBall = "ballistics test ball";

// A ball the follower flies and physics takes over, gone 4 s after its path.
GameObject* BuildBall(Transform* parent) {
    auto* go = GameObject::Create("ball", parent);
    go->layer = kBallLayer;
    go->AddComponent<SphereCollider>()->radius = kRadius;
    go->AddComponent<Rigidbody>();
    auto* follower = go->AddComponent<BallisticPathFollow>();
    Ref<Sample2Projectile> sample = go->AddComponent<Sample2Projectile>();
    // The handler holds a Ref and tests it before the call, so it does nothing if the sample
    // component is already gone when the path ends.
    follower->endOfPath.Add([sample](Vector3 v) {
        if (sample) sample->OnPathEnd(v);
    });
    return go;
}

class TrickShotTest : public BallisticsSceneTest {
  protected:
    TrickShotTest() {
        Templates::Register(kBall, BuildBall);
        // The floor is 1 m thick and centred at -0.5, so its top is y = 0 and a resting ball has
        // its centre at y = 0.1.
        floorLog = Box("floor", {0, -0.5f, 0}, {40, 1, 40})->AddComponent<CollisionLog>();
    }
    // A launcher at (0, 1, 0) looking along `forward`.
    TrickShot* Launcher(Vector3 forward, float speed, int bounces = 0) {
        auto* go = GameObject::Create("launcher");
        go->transform()->SetPosition({0, 1, 0});
        go->transform()->SetRotation(Quaternion::LookRotation(forward));
        // Damping, distance and acceleration keep TrickShot's defaults here. The bank shot tests
        // lean on them: the speed halved at the wall and the 9.81 behind Height must match, so
        // changing a default breaks those tests.
        auto* ts = go->AddComponent<TrickShot>();
        ts->speed = speed;
        ts->radius = kRadius;
        ts->templateName = kBall;
        ts->collisionLayers = 1;
        ts->bounces = bounces;
        return ts;
    }
    // The wall of the bank shot: its face toward the launcher is x = 5.5.
    CollisionLog* Wall() { return Box("wall", {6, 0, 0}, {1, 10, 10})->AddComponent<CollisionLog>(); }
    // Frames until the follower stops, at most `seconds`; the ball's place after each.
    std::vector<Vector3> Fly(BallisticPathFollow* f, double dt, double seconds = 3) {
        std::vector<Vector3> places;
        Ref<BallisticPathFollow> follower = f;
        // The first frame runs whatever playing says. After that the loop ends on the frame that
        // clears it, so the last entry is where the flight stopped, and places[i] belongs to the
        // time (i + 1) * dt.
        for (int i = 0; i < seconds / dt && follower && (places.empty() || follower->playing); ++i) {
            rt.Step(dt);
            if (follower) places.push_back(follower->transform()->position());
        }
        return places;
    }

    CollisionLog* floorLog = nullptr;
};

// The bank shot: 8 m/s up at atan(1/2) from (0, 1, 0), off the wall onto the floor.
const Vector3 kBankShot(2, 1, 0);

float Height(Vector3 from, Vector3 velocity, float x) {
    // Finds the flight time from x, then applies gravity, with 4.905 as half of 9.81; velocity.x
    // must not be zero. The bank shot leaves at about (7.155, 3.578), reaches x = 5.4 after 0.755
    // s and is then at 1 + 2.7 - 2.794, about 0.906.
    float t = (x - from.x) / velocity.x;
    return from.y + velocity.y * t - 4.905f * t * t;
}

}  // namespace

TEST_F(TrickShotTest, ABankShotIsPredictedOffTheWallOntoTheFloor) {
    Wall();
    TrickShot* ts = Launcher(kBankShot, 8, 1);
    ts->Predict();
    ASSERT_EQ(ts->prediction.size(), 2u);
    const BallisticPath& bank = ts->prediction[0];
    const BallisticPath& drop = ts->prediction[1];
    ASSERT_TRUE(bank.impact && drop.impact);
    EXPECT_EQ(bank.impact->collider->gameObject()->name, "wall");
    EXPECT_EQ(drop.impact->collider->gameObject()->name, "floor");
    Vector3 v = kBankShot.normalized() * 8;
    EXPECT_NEAR(bank.steps.back().position.y, Height({0, 1, 0}, v, 5.5f - kRadius), 5e-3f);
    EXPECT_EQ(drop.steps.front().position, bank.steps.back().position)
        << "each segment starts at the last impact";
    Vector3 in = bank.steps.back().velocity, out = drop.steps.front().velocity;
    EXPECT_NEAR(out.x, -0.5f * in.x, 1e-4f) << "reflected off the wall and halved";
    EXPECT_NEAR(out.y, 0.5f * in.y, 1e-4f);
    EXPECT_NEAR(drop.steps.back().position.y, kRadius, 1e-3f);
}

TEST_F(TrickShotTest, AFiredShotFliesItsPredictionToTheImpact) {
    // Frames of one physics step, and frames longer than one.
    for (double dt : {0.02, 0.1}) {
        SCOPED_TRACE(testing::Message() << "frames of " << dt << " s");
        CollisionLog* wall = Wall();
        floorLog->log.clear();
        floorLog->collisions.clear();
        TrickShot* ts = Launcher(kBankShot, 8, 1);
        ts->Predict();
        BallisticPathFollow* follower = ts->Shoot();
        ASSERT_NE(follower, nullptr);
        auto* body = follower->GetComponent<Rigidbody>();
        std::vector<Vector3> ends;
        follower->endOfPath.Add([&](Vector3 v) { ends.push_back(v); });
        std::vector<Vector3> places = Fly(follower, dt);

        // The first segment lasts about 0.755 s, so the loop below compares some 37 frames of 0.02
        // s or 7 of 0.1 s and leaves out the frame in which the ball meets the wall.
        Vector3 v = kBankShot.normalized() * 8;
        // On the parabola of the launch all the way to the wall.
        for (size_t i = 0; static_cast<float>(i + 1) * dt < ts->prediction[0].flightTime; ++i)
            EXPECT_NEAR(places[i].y, Height({0, 1, 0}, v, places[i].x), 5e-3f) << "at x " << places[i].x;
        ASSERT_EQ(ends.size(), 1u);
        const PathEntry& last = ts->prediction.back().steps.back();
        // Exact equality needs the follower to finish on the planned entry itself, even when a 0.1
        // s frame would carry it past.
        EXPECT_EQ(places.back(), last.position) << "on the floor where the prediction ends";
        EXPECT_EQ(ends[0], last.velocity);
        EXPECT_FALSE(body->isKinematic) << "handed back to physics";
        EXPECT_EQ(body->velocity(), last.velocity);

        Steps(1);  // the last planned impact goes out at the next physics step
        // Each surface hears its planned impact once, from the ball, where the plan put it. The
        // floor may hear the ball once more from physics, now that the ball is dynamic on it.
        EXPECT_EQ(wall->log, (std::vector<std::string>{"hit by ball"}));
        ASSERT_FALSE(floorLog->log.empty());
        const BallisticPath* segments[] = {&ts->prediction[0], &ts->prediction[1]};
        const Collision* heard[] = {&wall->collisions[0], &floorLog->collisions[0]};
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(heard[k]->contacts.at(0).point, segments[k]->impact->hit.point);
            // The surfaces stand still and hear the arrival from their own side, hence the minus
            // sign on the velocity the ball had before bouncing.
            EXPECT_EQ(heard[k]->relativeVelocity, -segments[k]->steps.back().velocity);
            EXPECT_EQ(heard[k]->gameObject, follower->gameObject());
        }
        DestroyImmediate(ts->gameObject());
        DestroyImmediate(follower->gameObject());
        DestroyImmediate(wall->gameObject());
    }
}

TEST_F(TrickShotTest, TheBallIsFlownThenLeftToPhysicsThenGone) {
    TrickShot* ts = Launcher({1, 0, 0}, 4);
    ts->Predict();
    Ref<BallisticPathFollow> follower = ts->Shoot();
    Ref<Rigidbody> body = follower->GetComponent<Rigidbody>();
    Steps(1);
    EXPECT_TRUE(body->isKinematic) << "the follower moves it";
    EXPECT_EQ(body->drag, 0.0f);
    Fly(follower.get(), kStep);
    ASSERT_FALSE(follower->playing);
    float ended = Time::time();
    // The shot's whole flight is a short fall: its path ended well within the 5 s life.
    Steps(static_cast<int>(3.9 / kStep));
    EXPECT_TRUE(follower);
    // From 1 m up at 4 m/s level, the centre falls 0.9 m in about 0.43 s. These steps end about
    // 4.5 s after the shot, so the ball's disappearance comes from the 4 s after its path and not
    // from the launcher's 5 s limit.
    Steps(static_cast<int>(0.2 / kStep));
    EXPECT_FALSE(follower) << "4 s after its path ended at " << ended;
}

TEST_F(TrickShotTest, AShotIsGoneFiveSecondsAfterItIsFired) {
    TrickShot* ts = Launcher({1, 0, 0}, 4);
    ts->Predict();
    // A ball without the sample projectile stays until its launcher's 5 s are over.
    Templates::Register("plain ball", [](Transform* parent) {
        auto* go = GameObject::Create("plain", parent);
        go->AddComponent<BallisticPathFollow>();
        return go;
    });
    ts->templateName = "plain ball";
    Ref<BallisticPathFollow> shot = ts->Shoot();
    ts->gameObject()->SetActive(false);  // hiding the launcher does not keep it alive
    Steps(static_cast<int>(4.9 / kStep));
    EXPECT_TRUE(shot);
    Steps(static_cast<int>(0.2 / kStep));
    EXPECT_FALSE(shot);
}

TEST_F(TrickShotTest, WhenThePlannedBounceSurfaceIsGoneTheBallFliesOnFromWhereItIs) {
    CollisionLog* wall = Wall();
    TrickShot* ts = Launcher(kBankShot, 8, 1);
    ts->Predict();
    BallisticPathFollow* follower = ts->Shoot();
    Vector3 arriving = ts->prediction[0].steps.back().velocity;
    // After 0.2 s the ball is near x = 1.4, well short of the wall, so the plan loses its surface
    // in mid-flight.
    Steps(10);
    DestroyImmediate(wall->gameObject());
    std::vector<Vector3> places = Fly(follower, kStep);
    ASSERT_FALSE(follower->playing);
    auto* body = follower->GetComponent<Rigidbody>();
    EXPECT_LT(places.back().x, 5.5f - kRadius) << "it stopped short of where the wall was";
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(body->velocity(), arriving) << "flying on as it arrived, not as it would have left the wall";
    EXPECT_TRUE(floorLog->log.empty()) << "the planned floor impact is not delivered";
    Steps(10);
    EXPECT_GT(follower->transform()->position().x, 5.5f) << "on through where the wall stood";
}

TEST_F(TrickShotTest, SomethingInTheWayEndsTheFlightBeforeIt) {
    CollisionLog* wall = Wall();
    TrickShot* ts = Launcher(kBankShot, 8, 1);
    ts->Predict();
    BallisticPathFollow* follower = ts->Shoot();
    // Added after Predict, so the plan does not include it and the follower has to find it in
    // flight.
    Box("door", {3, 0, 0}, {0.2f, 10, 10});
    std::vector<Vector3> places = Fly(follower, kStep);
    ASSERT_FALSE(follower->playing);
    EXPECT_LT(places.back().x, 2.9f - kRadius);
    // The door's face is at 2.9, so the centre can get to 2.8. The allowance of two 0.02 s steps
    // at 8 m/s is 0.32 m, which puts the stop between 2.48 and 2.8.
    EXPECT_GT(places.back().x, 2.9f - kRadius - 2 * 0.02f * 8) << "within the look-ahead of the door";
    EXPECT_TRUE(wall->log.empty());
    EXPECT_FALSE(follower->GetComponent<Rigidbody>()->isKinematic);
}

TEST_F(TrickShotTest, BouncesAlongTheFloorLoseSpeedAtEachImpact) {
    TrickShot* ts = Launcher({1, -0.5f, 0}, 6, 2);
    // A damping of 0.3 leaves 0.7 of the speed, the factor checked below.
    ts->bounceDamping = 0.3f;
    ts->distance = 20;
    ts->Predict();
    ASSERT_EQ(ts->prediction.size(), 3u);
    for (size_t i = 1; i < ts->prediction.size(); ++i) {
        const BallisticPath& before = ts->prediction[i - 1];
        const BallisticPath& after = ts->prediction[i];
        ASSERT_TRUE(before.impact);
        EXPECT_EQ(before.impact->collider->gameObject()->name, "floor")
            << "the surface it leaves is hit again";
        EXPECT_EQ(after.steps.front().position, before.steps.back().position);
        EXPECT_NEAR(after.steps.front().velocity.magnitude(), 0.7f * before.steps.back().velocity.magnitude(),
                    1e-4f);
        EXPECT_GT(after.steps.front().velocity.y, 0) << "bouncing up";
    }
}

TEST_F(TrickShotTest, TotalLengthLimitsTheJoinedSegmentsElseEachOne) {
    // A corridor 2 m wide; a straight shot (no acceleration) rattles between its walls.
    Box("left", {-1.5f, 1, 0}, {1, 4, 4});
    Box("right", {1.5f, 1, 0}, {1, 4, 4});
    struct Case {
        bool total;
        size_t segments;
        float length;
    };
    // Each crossing is 1.8 m; the first from the middle 0.9 m.
    const Case cases[] = {{true, 4, 5.0f}, {false, 9, 0.9f + 8 * 1.8f}};
    // The inner faces are at x = -1 and 1, so the centre moves between -0.9 and 0.9. With a total
    // of 5 m the segments are 0.9, 1.8, 1.8 and a last 0.5, four in all. Applied per segment the
    // limit is not reached, and 8 bounces give 9 segments and 15.3 m.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total ? "total" : "per segment");
        TrickShot* ts = Launcher({1, 0, 0}, 5, 8);
        ts->constantAcceleration = Vector3::zero();
        ts->bounceDamping = 0;
        ts->distance = 5;
        ts->distanceIsTotalLength = c.total;
        ts->Predict();
        float length = 0;
        for (const BallisticPath& p : ts->prediction) length += p.flightDistance;
        EXPECT_EQ(ts->prediction.size(), c.segments);
        EXPECT_NEAR(length, c.length, 1e-3f);
        DestroyImmediate(ts->gameObject());
    }
}

TEST_F(TrickShotTest, TheLineJoinsEverySegmentAndEmptiesAtZeroSpeed) {
    Wall();
    TrickShot* ts = Launcher(kBankShot, 8, 1);
    auto* line = ts->gameObject()->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    ts->gameObject()->AddComponent<TrickShotLine>();
    // No Predict call is needed: TrickShotLine brings the prediction up to date when the frame
    // runs.
    Steps(1);
    EXPECT_TRUE(line->useWorldSpace);
    ASSERT_EQ(ts->prediction.size(), 2u);
    // The points are joined unmerged, so the impact point shared by the two segments appears twice
    // in the line.
    size_t points = ts->prediction[0].steps.size() + ts->prediction[1].steps.size();
    ASSERT_EQ(line->positionCount(), static_cast<int>(points));
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 1, 0));
    EXPECT_EQ(line->positions().back(), ts->prediction[1].steps.back().position);

    ts->speed = 0;  // the duel's monster turn
    Steps(1);
    EXPECT_EQ(line->positionCount(), 0);
    for (const BallisticPath& p : ts->prediction) EXPECT_TRUE(p.steps.empty());
}

TEST_F(TrickShotTest, PredictingOffASurfaceEveryFrameLeavesWhatRestsOnItAlone) {
    // The crate's underside touches the floor from the start, and at z = 3 it stands clear of the
    // shot, which runs along z = 0.
    auto* crate = Box("crate", {3, 0.25f, 3}, {0.5f, 0.5f, 0.5f});
    crate->AddComponent<Rigidbody>();
    auto* crateLog = crate->AddComponent<CollisionLog>();
    Steps(10);
    ASSERT_EQ(crateLog->log.size(), 1u) << "settled on the floor";
    TrickShot* ts = Launcher({1, -0.5f, 0}, 6, 2);
    ts->gameObject()->AddComponent<LineRenderer>();
    ts->gameObject()->AddComponent<TrickShotLine>();
    Steps(30);
    ASSERT_EQ(ts->prediction.size(), 3u) << "the later segments start on the floor";
    // Had predicting broken the crate's contact with the floor, even for a moment, a new
    // OnCollisionEnter would have added an entry.
    EXPECT_EQ(crateLog->log.size(), 1u) << crateLog->log.back();
}

TEST_F(TrickShotTest, LocalAccelerationsTurnWithTheLauncher) {
    TrickShot* ts = Launcher({1, 0, 0}, 5);  // yawed 90°: its back is world left
    auto* constants = ts->gameObject()->AddComponent<TrickShotConstantAcceleration>();
    Steps(1);
    EXPECT_EQ(ts->constantAcceleration, Vector3(0, -9.81f, 0));
    constants->localConstants = {{0, 0, -2}};
    constants->globalConstants.push_back({0, 0, 1});
    // The local (0, 0, -2) turns into world (-2, 0, 0) and the global z of 1 is added. The y value
    // is still -9.81 after a second frame, so the sum is rebuilt rather than piled onto the last
    // one.
    Steps(1);
    EXPECT_EQ(ts->constantAcceleration, Vector3(-2, -9.81f, 1));
}

TEST_F(TrickShotTest, CastingKeepsTheTrickShotAimedAtItsTarget) {
    Box("target", {6, 0.5f, 2}, {0.4f, 0.4f, 0.4f});
    auto* aim = GameObject::Create("aim")->AddComponent<BallisticCasting>();
    TrickShot* ts = Launcher({0, 0, 1}, 9);
    ts->transform()->SetParent(aim->transform());
    aim->target = FindGameObject("target")->transform();
    // The launcher starts out facing along z, off the target, so this frame must run to turn it
    // before Predict.
    Steps(1);
    ts->Predict();
    ASSERT_TRUE(ts->prediction[0].impact);
    EXPECT_EQ(ts->prediction[0].impact->collider->gameObject()->name, "target");
    // At 9 m/s two arcs reach the target's centre, with forward.y about 0.33 and 0.91, so 0.8
    // tells them apart.
    EXPECT_LT(ts->transform()->forward().y, 0.8f) << "on the low arc";
}
