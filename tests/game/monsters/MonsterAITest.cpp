/*
 * Drives monsters across a walkable surface and checks which state they end in, where they go and
 * which animation triggers they fire. A typical test gives a command through SetMonsterAIState,
 * places the player, lets frames run and then reads the state name, the agent and the trigger
 * history. Command and state are separate: a chase can remain the command while the monster walks,
 * runs or idles. Frames have to run between a command and the check of its effect, whereas the
 * table test asks the machine for states directly and runs none.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MonsterFixture.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/Scale.h"
#include "content/monsters/MonsterKit.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/items/Door.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/MonsterVoice.h"
#include "game/monsters/StateAttack.h"
#include "game/monsters/StateIdle.h"
#include "game/monsters/StateRun.h"
#include "game/monsters/StateSmashPaper.h"
#include "game/monsters/StateWalk.h"
#include "game/monsters/TestAI.h"

using engine::Vector3;

namespace {

// Lays a solid floor reaching from -40 to 40 on both ground axes before the test body starts. A
// test that needs a hole in the ground or another surface uses MonsterTest directly, since this
// floor comes with the fixture.
class MonsterAITest : public MonsterTest {
  protected:
    MonsterAITest() {
        Floor({0, 0, 0}, 80, 80);
        Bake();
    }
};

}  // namespace

TEST_F(MonsterAITest, TheMachineAllowsExactlyItsTableAndARefusalChangesNoAnimation) {
    MonsterAIBehavior* ai = Monster("Vesper", {0, 0, 0});
    // With no command set, and no frame run in the loops below, the direct requests alone move the
    // machine.
    ai->SetMonsterAIState(MonsterAIState::None);
    const char* names[] = {"StateIdle", "StateWalk", "StateRun", "StateAttack", "StateSmashPaper"};
    const char* triggers[] = {"Idle", "Walk", "Run", "Attack", "SmashPaper"};
    // Same order as the names, the triggers and the rows and columns of the table, so one index
    // picks the matching entry in each. ToState takes its state as a template argument, hence one
    // closure per state.
    std::function<void()> request[] = {
        [ai] { ai->ToState<StateIdle>(); },       [ai] { ai->ToState<StateWalk>(); },
        [ai] { ai->ToState<StateRun>(); },        [ai] { ai->ToState<StateAttack>(); },
        [ai] { ai->ToState<StateSmashPaper>(); },
    };
    // from, to: the table in its order.
    const bool allowed[5][5] = {
        {false, true, true, true, true},    {true, false, true, true, false},
        {true, true, false, true, false},   {true, false, false, false, false},
        {true, false, false, false, false},
    };
    // Covers all 25 pairs, including each state asked for while already in it, which is refused.
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            // A fresh machine each time, as every enable makes one: it starts in Idle.
            ai->set_enabled(false);
            ai->set_enabled(true);
            ai->SetMonsterAIState(MonsterAIState::None);
            // Idle needs no request because the machine starts there. Every other state is one
            // allowed step away, as the first row of the table shows.
            if (from != 0) request[from]();
            ASSERT_EQ(ai->StateName(), names[from]);
            // Taken after the step into the starting state, so the comparison sees just the effect
            // of the request under test.
            const auto before = Triggers(ai);
            request[to]();
            const auto after = Triggers(ai);
            if (allowed[from][to]) {
                EXPECT_EQ(ai->StateName(), names[to]) << names[from] << " -> " << names[to];
                // Stops the test here if nothing was added, so that back() is not read from an
                // empty history.
                ASSERT_EQ(after.size(), before.size() + 1);
                EXPECT_EQ(after.back(), triggers[to]);
            } else {
                EXPECT_EQ(ai->StateName(), names[from])
                    << names[from] << " -> " << names[to] << " is refused";
                EXPECT_EQ(after, before) << "a refusal fires nothing";
            }
        }
    }
    const auto& states = ai->Machine()->States();
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0], ai->Machine()->stateIdle);
    EXPECT_EQ(states[4], ai->Machine()->stateSmashPaper);
    // The count of true entries in the table: 4 from Idle, 3 each from Walk and Run, 1 each from
    // Attack and SmashPaper.
    EXPECT_EQ(ai->Machine()->Transitions().size(), 12u);
}

TEST_F(MonsterAITest, EnablingStartsIdleAndStandingAndEachAttackRaisesTheEventOnce) {
    MonsterAIBehavior* ai = Monster("Vesper", {0, 0, 0});
    // Read before any frame has run: building the monster is enough to enter Idle and fire its
    // trigger.
    EXPECT_EQ(Triggers(ai), std::vector<std::string>{"Idle"});
    EXPECT_EQ(ai->MonsterAIState(), MonsterAIState::StandStill);
    int attacks = 0;
    ai->Controller()->eventAttackMonster.Add([&] { ++attacks; });
    ai->SetMonsterAIState(MonsterAIState::Attack);
    Frames(30);
    EXPECT_EQ(ai->StateName(), "StateAttack");
    EXPECT_EQ(attacks, 1) << "while attacking, the request is refused every frame";
    // Idle is the one way out of Attack, so the monster has to pass through it before a second
    // attack can raise the event again.
    ai->SetMonsterAIState(MonsterAIState::StandStill);
    Frames(2);
    EXPECT_EQ(ai->StateName(), "StateIdle");
    ai->SetMonsterAIState(MonsterAIState::Attack);
    Frames(2);
    EXPECT_EQ(attacks, 2);

    // A revive reactivates the map: every monster idles again, standing still.
    level->SetActive(false);
    Frames(2);
    level->SetActive(true);
    EXPECT_EQ(ai->StateName(), "StateIdle");
    EXPECT_EQ(ai->MonsterAIState(), MonsterAIState::StandStill);
    EXPECT_EQ(Triggers(ai).back(), "Idle");
    // The Attack command was still set when the level went inactive. These frames show that it
    // does not come back with the map, since the count stays at 2.
    Frames(5);
    EXPECT_EQ(attacks, 2);
}

// Distance is measured on the ground plane. The player on the ledge is over 10 units higher, but 2
// across and 2 along gives about 2.83, which is within 4. Within reach the command itself turns
// into Attack, while at 4.01 it remains Chase.
TEST_F(MonsterAITest, AChaseAttacksAtFourUnitsAcrossTheGroundAndRunsAtFourPointZeroOne) {
    struct Case {
        Vector3 player;
        const char* state;
        MonsterAIState command;
        const char* why;
    };
    const Case cases[] = {
        {{4, kStand, 0}, "StateAttack", MonsterAIState::Attack, "exactly 4"},
        {{4.01f, kStand, 0}, "StateRun", MonsterAIState::Chase, "4.01"},
        {{0, kStand, -3}, "StateAttack", MonsterAIState::Attack, "3 behind"},
        {{2, 8 + kStand, 2}, "StateAttack", MonsterAIState::Attack, "on a ledge right above"},
    };
    // Spans 1 to 7 on both ground axes with its top at y = 8, which puts the last case's player on
    // it.
    Box("Ledge", {4, 4, 4}, {6, 8, 6});
    for (const Case& c : cases) {
        MonsterAIBehavior* ai = Monster(std::string("Vesper ") + c.why, {0, 0, 0});
        Frames(2);
        // The boundary cases differ by 0.01, so even a small shift of the monster from the origin
        // would decide them wrongly.
        ASSERT_EQ(ai->transform()->position().x, 0);
        ASSERT_EQ(ai->transform()->position().z, 0);
        PlayerAt(c.player);
        ai->SetMonsterAIState(MonsterAIState::Chase);
        Frames(2);
        EXPECT_EQ(ai->StateName(), c.state) << c.why;
        EXPECT_EQ(ai->MonsterAIState(), c.command) << c.why;
        // Each case puts a new monster on the same spot, so the previous one is taken out of play
        // first.
        ai->gameObject()->SetActive(false);
    }
}

TEST_F(MonsterAITest, AFollowerWalksIdlesWithinFourAndWalksAgainWhenThePlayerMovesOff) {
    MonsterAIBehavior* ai = Monster("Quillon", {0, 0, -20});
    auto* agent = ai->GetComponent<engine::NavMeshAgent>();
    PlayerAt({0, kStand, 10});
    ai->SetMonsterAIState(MonsterAIState::Follow);
    Frames(20);
    EXPECT_EQ(ai->StateName(), "StateWalk");
    EXPECT_FLOAT_EQ(agent->speed, ai->speedWalkMonster);
    // The way is 30 units long and the walk ends followDistance short of the player. The half unit
    // allowed below covers the stopping.
    Seconds(12);
    EXPECT_EQ(ai->StateName(), "StateIdle");
    EXPECT_LE(Flat(ai->transform()->position(), {0, 0, 10}), ai->followDistance + 0.5f);
    EXPECT_FALSE(agent->hasPath());
    const Vector3 rested = ai->transform()->position();
    Seconds(1);
    EXPECT_LT(Flat(ai->transform()->position(), rested), 0.3f) << "stays put";
    // The monster rested within 4.5 of z = 10, so the player is now at least 15 away and following
    // has to resume without a new command.
    PlayerAt({0, kStand, 30});
    Frames(5);
    EXPECT_EQ(ai->StateName(), "StateWalk");
    EXPECT_EQ(ai->MonsterAIState(), MonsterAIState::Follow);
}

TEST_F(MonsterAITest, AChaseRunsAtItsSpeedAndAnAttackingMonsterDoesNotRunOff) {
    MonsterAIBehavior* ai = Monster("Ferrow", {0, 0, -30});
    auto* agent = ai->GetComponent<engine::NavMeshAgent>();
    PlayerAt({0, kStand, 20});
    ai->SetMonsterAIState(MonsterAIState::Chase);
    Frames(30);
    EXPECT_EQ(ai->StateName(), "StateRun");
    EXPECT_FLOAT_EQ(agent->speed, ai->speedRunMonster);
    Seconds(6);
    EXPECT_EQ(ai->StateName(), "StateAttack") << "caught up";
    // History and position are kept from the moment of the attack, so that the refused chase can
    // be shown to add no trigger and cause no real movement.
    const auto triggers = Triggers(ai);
    const Vector3 at = ai->transform()->position();
    // Sent after a player far away again: refused while attacking.
    PlayerAt({0, kStand, -35});
    ai->SetMonsterAIState(MonsterAIState::Chase);
    Seconds(2);
    EXPECT_EQ(ai->StateName(), "StateAttack");
    EXPECT_EQ(Triggers(ai), triggers);
    EXPECT_LT(Flat(ai->transform()->position(), at), 0.5f);
    // Through Idle it may run again.
    ai->SetMonsterAIState(MonsterAIState::StandStill);
    // The frames let StandStill bring the machine to Idle before the next command replaces it. Run
    // cannot be entered from Attack directly.
    Frames(2);
    ai->SetMonsterAIState(MonsterAIState::Chase);
    Frames(10);
    EXPECT_EQ(ai->StateName(), "StateRun");
}

// Uses the plain fixture because the other one's solid floor would close the pit. With no full
// path to the player, the monster walks to the nearest reachable point and keeps its Chase
// command. If there is no such point near the player, it idles with no path.
TEST_F(MonsterTest, AnUnreachableTargetIsWalkedToItsNearestReachablePointOrNotAtAll) {
    // A pit: four slabs round a 14 x 14 hole centred on (0, 30).
    Box("South", {0, -0.25f, -8.5f}, {80, 0.5f, 63});
    Box("North", {0, -0.25f, 47}, {80, 0.5f, 20});
    Box("West", {-23.5f, -0.25f, 30}, {33, 0.5f, 14});
    Box("East", {23.5f, -0.25f, 30}, {33, 0.5f, 14});
    // A plinth no step climbs, far from the pit.
    Box("Plinth", {25, 3, -20}, {10, 6, 10});
    Bake();
    MonsterAIBehavior* ai = Monster("Vesper", {0, 0, 10});
    auto* agent = ai->GetComponent<engine::NavMeshAgent>();
    // Over the pit, 3 past its near edge.
    PlayerAt({0, kStand - 3, 26});
    ai->SetMonsterAIState(MonsterAIState::Chase);
    Frames(10);
    EXPECT_EQ(ai->StateName(), "StateWalk") << "walks, not runs";
    EXPECT_FLOAT_EQ(agent->speed, ai->speedWalkMonster);
    // The player is at z = 26, so a destination below 23 is on the near slab. The lower bound of
    // 21 leaves room for the walkable area ending somewhat short of the edge.
    EXPECT_LT(agent->destination().z, 23) << "to the pit's near edge";
    EXPECT_GT(agent->destination().z, 21);
    EXPECT_NEAR(agent->destination().x, 0, 0.5f);
    Seconds(6);
    EXPECT_NEAR(ai->transform()->position().z, agent->destination().z, 1.0f);
    EXPECT_EQ(ai->MonsterAIState(), MonsterAIState::Chase);

    // The plinth's top is at y = 6, so this stands the player on it with the usual height above
    // the feet.
    PlayerAt({25, 6 + kStand, -20});
    Frames(10);
    EXPECT_EQ(ai->StateName(), "StateIdle") << "nothing reachable near the plinth's top";
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(MonsterAITest, AMoveToTargetRunsThereStopsAndTurnsToTheTargetsFacing) {
    MonsterAIBehavior* ai = Monster("Vesper", {-20, 0, 0});
    auto* target = engine::GameObject::Create("Target", level->transform())->transform();
    target->SetPosition({20, 0, 0});
    // The run goes along +x, so a yaw of 200 degrees is not the heading it arrives with. The final
    // turn has to be made for the angle check to pass.
    target->SetRotation(engine::Quaternion::Euler(0, 200, 0));
    ai->SetTransRotMonster(target);
    ai->SetMonsterAIState(MonsterAIState::MoveToTarget);
    Frames(10);
    EXPECT_EQ(ai->StateName(), "StateRun");
    Seconds(6);
    // Arrival ends the command by itself: MoveToTarget becomes StandStill without the test sending
    // anything.
    EXPECT_EQ(ai->MonsterAIState(), MonsterAIState::StandStill);
    EXPECT_EQ(ai->StateName(), "StateIdle");
    EXPECT_LE(Flat(ai->transform()->position(), {20, 0, 0}), ai->followDistance);
    EXPECT_NEAR(engine::Quaternion::Angle(ai->transform()->rotation(), target->rotation()), 0, 1);
}

TEST_F(MonsterAITest, AChaseAfterAPlayerFarOffTheMeshHoldsWithOneErrorLine) {
    MonsterAIBehavior* ai = Monster("Vesper", {0, 0, 0});
    // The floor ends at z = 40, which leaves the player 160 units beyond it.
    PlayerAt({0, kStand, 200});
    ai->SetMonsterAIState(MonsterAIState::Chase);
    Seconds(1);
    EXPECT_EQ(ai->StateName(), "StateIdle");
    EXPECT_EQ(ai->MonsterAIState(), MonsterAIState::Chase) << "no attack from afar";
    int lines = 0;
    for (const auto& line : engine::Log::Lines())
        lines += line.text.find("Level/Vesper: the player at (0.00, 2.45, 200.00) is nowhere near") !=
                 std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(MonsterAITest, AMonsterGrowlsAsItSetsOffAndStepsQuickerRunningThanWalking) {
    MonsterAIBehavior* ai = Monster("Quillon", {0, 0, -35});
    MonsterVoice* voice = nullptr;
    rt.Build([&] { voice = ai->gameObject()->AddComponent<MonsterVoice>(); });
    ASSERT_EQ(voice->monsterAIBehavior.get(), ai) << "found on its own object";
    // Equal speeds make the distance covered the same in both states, so a difference in the step
    // count has to come from the state. At 2 units a second the monster covers some 12 of the 70
    // units to the player and does not get near enough to stop.
    ai->speedWalkMonster = 2;
    ai->speedRunMonster = 2;
    Seconds(1);
    EXPECT_EQ(voice->steps(), 0) << "standing, it is quiet";
    EXPECT_EQ(voice->growls(), 0);
    PlayerAt({0, kStand, 35});
    ai->SetMonsterAIState(MonsterAIState::Follow);
    Seconds(3);
    ASSERT_EQ(ai->StateName(), "StateWalk");
    const int walked = voice->steps();
    EXPECT_EQ(voice->growls(), 1);
    ai->SetMonsterAIState(MonsterAIState::Chase);
    Seconds(3);
    ASSERT_EQ(ai->StateName(), "StateRun");
    const int ran = voice->steps() - walked;
    EXPECT_EQ(voice->growls(), 2) << "breaking into a run";
    EXPECT_GE(walked, 4);
    // Integer arithmetic rounds the limit down: 5 walking steps ask for at least 7 running ones.
    EXPECT_GE(ran, walked * 3 / 2) << "running steps come quicker";
    // Heard louder the nearer the player is.
    const float far = voice->Loudness();
    PlayerAt(ai->transform()->position() + Vector3(0, kStand, 5));
    EXPECT_GT(voice->Loudness(), far);
    // One unit beyond the hearing range, where the loudness has to be exactly zero and not just
    // small.
    PlayerAt(ai->transform()->position() + Vector3(0, 0, voice->hearing + 1));
    EXPECT_EQ(voice->Loudness(), 0);
    // Paused, it is quiet.
    const int before = voice->steps();
    engine::Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(voice->steps(), before);
    // The scale is set through a static call, so it is put back here. The check above is an
    // EXPECT, which lets the test carry on to this line even when it fails.
    engine::Time::SetTimeScale(1);
}

TEST_F(MonsterAITest, TheTryingOutBehaviourGoesRoundItsWaypointsAndToWhereTheClickLands) {
    MonsterAIBehavior* ai = Monster("Vesper", {-20, 0, -20});
    // Switched off so that TestAI alone steers the agent the two would otherwise share.
    ai->set_enabled(false);
    auto* agent = ai->GetComponent<engine::NavMeshAgent>();
    agent->speed = 20;
    agent->stoppingDistance = 1;
    TestAI* test = nullptr;
    engine::Camera* eyes = nullptr;
    rt.Build([&] {
        auto* cam = engine::GameObject::Create("Eyes", level->transform());
        cam->transform()->SetPosition({10, 40, 10});
        cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
        eyes = cam->AddComponent<engine::Camera>();
        test = ai->gameObject()->AddComponent<TestAI>();
        test->camera = eyes;
        test->agent = agent;
        // The first waypoint is where the monster already stands, so the index moves on to 1 at
        // once.
        for (Vector3 p : {Vector3(-20, 0, -20), Vector3(20, 0, -20), Vector3(20, 0, 20)}) {
            auto* point = engine::GameObject::Create("Waypoint", level->transform())->transform();
            point->SetPosition(p);
            test->waypoints.push_back(point);
        }
    });
    // Round the corners in turn, back to the first.
    std::vector<int> visited;
    // Records the index when it changes and stops at four entries. The full round is about 137
    // units, near 7 seconds at speed 20, so the limit of 12 seconds leaves a margin.
    for (int i = 0; i < 60 * 12 && visited.size() < 4; ++i) {
        Frames(1);
        if (visited.empty() || visited.back() != test->currentWaypointIndex)
            visited.push_back(test->currentWaypointIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
    // A click sends it to the floor under the pointer: the middle of the view, (10, 0, 10).
    test->waypoints.clear();
    // The pointer is placed before the press, as the click is taken at the position it has then.
    engine::Input::scripted().MoveMouse(
        {static_cast<float>(eyes->pixelWidth()) / 2.0f, static_cast<float>(eyes->pixelHeight()) / 2.0f});
    engine::Input::scripted().PressMouse();
    Frames(2);
    engine::Input::scripted().ReleaseMouse();
    EXPECT_NEAR(agent->destination().x, 10, 0.5f);
    EXPECT_NEAR(agent->destination().z, 10, 0.5f);
    Seconds(4);
    EXPECT_LT(Flat(ai->transform()->position(), {10, 0, 10}), 1.5f);
}

TEST_F(MonsterTest, AChasingMonsterNeverWalksThroughAShutDoorAndGoesOnOnceItIsOpen) {
    Floor({0, 0, 0}, 60, 60);
    // The walls leave exactly the doorway's width open in the middle. Each is 30 long, so they
    // reach past the floor's edges at -30 and 30 and the door is the one way across.
    const float gap = content::kit::kDoorwayWidth;
    Box("WallWest", {-(15 + gap / 2), 4, 0}, {30, 8, 0.5f});
    Box("WallEast", {15 + gap / 2, 4, 0}, {30, 8, 0.5f});
    Door* door = nullptr;
    rt.Build([&] {
        door = content::items::PlaceDoor(level->transform(), {.name = "Door", .type = Door::TypeDoor::None});
        // Cut as the maps cut it, for the player's capsule.
        content::monsters::WalkableSurface(level);
    });
    MonsterAIBehavior* ai = Monster("Vesper", {0, 0, -15});
    PlayerAt({0, kStand, 15});
    ai->SetMonsterAIState(MonsterAIState::Chase);
    // Keeps the furthest z reached over six seconds, so a monster that slipped through and came
    // back would still be caught. It starts at -15 and the wall stands at 0.
    float nearest = -100;
    for (int i = 0; i < 60 * 6; ++i) {
        Frames(1);
        nearest = std::max(nearest, ai->transform()->position().z);
    }
    EXPECT_LT(nearest, -1) << "kept on its side of the shut door";
    EXPECT_NE(ai->StateName(), "StateAttack");
    // Turns the door's leaf directly. The test does not build the surface again, so the open way
    // has to be picked up from the moved door while the same chase goes on.
    door->door->SetLocalRotation(engine::Quaternion::Euler(0, content::items::kDoorOpenAngle, 0));
    Seconds(6);
    EXPECT_EQ(ai->StateName(), "StateAttack") << "through the open door and on to the player";
}
