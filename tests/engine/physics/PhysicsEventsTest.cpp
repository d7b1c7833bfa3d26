/*
 * Checks which trigger and collision callbacks reach an object, and in what order, as the world is
 * stepped. A test builds a small scene with the fixture's helpers, attaches PhysicsRecorder
 * components, runs a number of fixed steps and compares the recorded strings. A recorder has to be
 * on its object before the steps whose events it should log. Tests that loop over cases destroy
 * their objects at the end of each pass, so that the next one starts without leftovers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"

using namespace engine;

namespace {

class PhysicsEventsTest : public PhysicsTest {};

// What a recorder should read when a mover steps through a zone: enter on the first step
// that overlaps, stay on each further one, exit on the first step clear of it.
std::vector<std::string> ThroughZone(const std::string& other, const std::vector<bool>& overlapping) {
    std::vector<std::string> out;
    // Holds the previous step's answer, so the first overlapping step reads as an enter. For
    // "zone" and {false, true, true, false} the result is "enter zone", "stay zone", "exit zone".
    bool inside = false;
    for (bool now : overlapping) {
        if (now) out.push_back((inside ? "stay " : "enter ") + other);
        if (!now && inside) out.push_back("exit " + other);
        inside = now;
    }
    return out;
}

}  // namespace

TEST_F(PhysicsEventsTest, AMoverPassingThroughATriggerRaisesEnterStayExitOnBothObjects) {
    // A zone two wide around z = 5; the mover's 0.25 sphere overlaps it for 3.75 < z < 6.25.
    struct Mover {
        const char* kind;
        std::function<void(GameObject*)> setUp;
        std::function<void(GameObject*, Vector3)> moveTo;
    };
    const Mover movers[] = {
        {"kinematic body, MovePosition",
         [](GameObject* go) { go->AddComponent<Rigidbody>()->isKinematic = true; },
         [](GameObject* go, Vector3 p) { go->GetComponent<Rigidbody>()->MovePosition(p); }},
        {"kinematic body, transform",
         [](GameObject* go) { go->AddComponent<Rigidbody>()->isKinematic = true; },
         [](GameObject* go, Vector3 p) { go->transform()->SetPosition(p); }},
        {"character controller",
         [](GameObject* go) {
             // Ball has already given the object a SphereCollider. It is switched off so that the
             // events can come from the controller's own shape alone.
             go->GetComponent<SphereCollider>()->set_enabled(false);
             auto* cc = go->AddComponent<CharacterController>();
             cc->radius = 0.25f;
             // Twice the radius leaves a capsule no straight part, so the controller has the same
             // 0.25 sphere shape as the other movers and the same z limits hold.
             cc->height = 0.5f;
         },
         [](GameObject* go, Vector3 p) {
             // Move takes a displacement, so the target is turned into the difference from where
             // the object stands now.
             go->GetComponent<CharacterController>()->Move(p - go->transform()->position());
         }},
    };
    for (const Mover& m : movers) {
        SCOPED_TRACE(m.kind);
        auto* zone = Box("zone", {0, 0, 5}, {2, 2, 2}, true);
        auto* zoneLog = zone->AddComponent<PhysicsRecorder>();
        auto* mover = Ball("mover", Vector3::zero(), 0.25f);
        auto* moverLog = mover->AddComponent<PhysicsRecorder>();
        m.setUp(mover);
        std::vector<bool> overlapping;
        for (int k = 1; k <= 20; ++k) {
            float z = 0.5f * static_cast<float>(k);
            m.moveTo(mover, {0, 0, z});
            Steps(1);
            overlapping.push_back(z > 3.75f && z < 6.25f);
        }
        EXPECT_EQ(zoneLog->log, ThroughZone("mover", overlapping));
        EXPECT_EQ(moverLog->log, ThroughZone("zone", overlapping));
        DestroyImmediate(zone);
        DestroyImmediate(mover);
    }
}

// The ball's centre drops from 3 to 0.5, which takes about 0.7 s of the 2 s simulated. The
// remaining steps are spent in contact with the floor, so an enter raised again while resting
// would show up in the one-entry logs.
TEST_F(PhysicsEventsTest, AFallingBodyRaisesOneCollisionEnterOnEachSide) {
    auto* floor = Floor();
    auto* floorLog = floor->AddComponent<PhysicsRecorder>();
    auto* ball = Ball("ball", {0, 3, 0}, 0.5f);
    auto* body = ball->AddComponent<Rigidbody>();
    auto* ballLog = ball->AddComponent<PhysicsRecorder>();
    Steps(100);

    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f) << "resting on the floor";
    // These two are asserts because the code below indexes the first recorded collision on each
    // side.
    ASSERT_EQ(ballLog->log, std::vector<std::string>{"collide floor"});
    ASSERT_EQ(floorLog->log, std::vector<std::string>{"collide ball"});
    const Collision& onBall = ballLog->collisions[0];
    EXPECT_EQ(onBall.collider, floor->GetComponent<BoxCollider>());
    // A Collision describes the other party, and the floor has no Rigidbody to name.
    EXPECT_EQ(onBall.rigidbody, nullptr);
    ASSERT_FALSE(onBall.contacts.empty());
    EXPECT_GT(onBall.contacts[0].normal.y, 0.99f) << "away from the floor, towards the ball";
    EXPECT_LT(onBall.relativeVelocity.y, -5.0f) << "falling 2.5 m gives about 7 m/s";
    // The same contact seen from the floor: the normal and the relative velocity both change sign,
    // and the other party now has a body.
    const Collision& onFloor = floorLog->collisions[0];
    EXPECT_EQ(onFloor.rigidbody, body);
    EXPECT_LT(onFloor.contacts[0].normal.y, -0.99f);
    EXPECT_GT(onFloor.relativeVelocity.y, 5.0f);
}

// The pair is set as (8, 9) and read back as (9, 8), so the setting has to hold in either order.
// In 1.5 s a ball that nothing stops falls about 11 m, far below the -1 tested for; one that
// collides rests with its centre at its radius, 0.25.
TEST_F(PhysicsEventsTest, IgnoredLayerPairsPassThroughEachOtherSilently) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "ignored" : "colliding");
        Physics::IgnoreLayerCollision(8, 9, ignore);
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), ignore);
        auto* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10}, false, 9);
        auto* zone = Box("zone", {0, 1.5f, 0}, {2, 1, 2}, true, 9);
        auto* ball = Ball("ball", {0, 3, 0}, 0.25f);
        ball->layer = 8;
        ball->AddComponent<Rigidbody>();
        auto* log = ball->AddComponent<PhysicsRecorder>();
        Steps(75);
        if (ignore) {
            EXPECT_LT(ball->transform()->position().y, -1.0f);
            EXPECT_TRUE(log->log.empty());
        } else {
            EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.05f);
            // The zone spans y 1 to 2 and is crossed before the floor at 0. Only the ends of the
            // log are compared, since the number of stays between them depends on the falling
            // speed.
            EXPECT_EQ(log->log.front(), "enter zone");
            EXPECT_EQ(log->log.back(), "collide floor");
        }
        for (auto* go : {floor, zone, ball}) DestroyImmediate(go);
    }
}

TEST_F(PhysicsEventsTest, ATriggerOnABodysChildAlsoTellsTheBodysObject) {
    Floor();
    auto* crate = GameObject::Create("crate");
    crate->transform()->SetPosition({0, 2, 0});
    crate->AddComponent<Rigidbody>();
    auto* crateLog = crate->AddComponent<PhysicsRecorder>();
    crate->AddComponent<BoxCollider>();
    // The sensor reaches down to 0.9 while the crate's box ends at 1.5, so it meets the floor well
    // before the crate lands.
    auto* sensor = Ball("sensor", {0, 1.2f, 0}, 0.3f, true);
    sensor->transform()->SetParent(crate->transform());
    auto* sensorLog = sensor->AddComponent<PhysicsRecorder>();
    Steps(60);
    ASSERT_FALSE(sensorLog->log.empty());
    EXPECT_EQ(sensorLog->log.front(), "enter floor");
    // Searched for rather than compared as a whole, because the crate's log mixes the child's
    // trigger events with its own collision.
    EXPECT_NE(std::find(crateLog->log.begin(), crateLog->log.end(), "enter floor"), crateLog->log.end());
    EXPECT_NE(std::find(crateLog->log.begin(), crateLog->log.end(), "collide floor"), crateLog->log.end());
}

// Two steps give an enter and a stay. In the first of the next four the fixed step adds one more
// stay before Update takes the mover away, and the last three must add nothing to either log.
TEST_F(PhysicsEventsTest, AGoneColliderHearsNothingAndIsNeverReported) {
    // Removed from an update, the way game code does it: the frame's fixed step has run.
    struct Remover : Behaviour {
        std::function<void()> remove;
        void Update() override {
            // The member is emptied before the call, so the removal runs once although Update
            // comes round again on later steps.
            if (remove) std::exchange(remove, nullptr)();
        }
    };
    struct Case {
        const char* removed;
        std::function<void(GameObject*)> remove;
    };
    const Case cases[] = {
        {"destroyed", [](GameObject* go) { Destroy(go); }},
        {"deactivated", [](GameObject* go) { go->SetActive(false); }},
        {"collider disabled", [](GameObject* go) { go->GetComponent<SphereCollider>()->set_enabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        auto* zone = Box("zone", Vector3::zero(), {2, 2, 2}, true);
        auto* zoneLog = zone->AddComponent<PhysicsRecorder>();
        auto* mover = Ball("mover", Vector3::zero(), 0.25f);
        mover->AddComponent<Rigidbody>()->isKinematic = true;
        auto* moverLog = mover->AddComponent<PhysicsRecorder>();
        // Tells after the steps whether the mover still exists. In the destroyed case both the raw
        // pointer and moverLog dangle, so reading the log and cleaning up depend on this
        // reference.
        Ref<GameObject> moverRef(mover);
        Steps(2);
        ASSERT_EQ(zoneLog->log, (std::vector<std::string>{"enter mover", "stay mover"}));
        // Capturing by reference works because the callback runs inside the Steps call below,
        // while c and mover are still in scope.
        zone->AddComponent<Remover>()->remove = [&] { c.remove(mover); };
        Steps(4);
        EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter mover", "stay mover", "stay mover"}))
            << "no exit, no stay after";
        if (moverRef) {
            EXPECT_EQ(moverLog->log, (std::vector<std::string>{"enter zone", "stay zone", "stay zone"}));
        }
        DestroyImmediate(zone);
        if (moverRef) DestroyImmediate(moverRef.get());
    }
}
