/*
 * Plays a claw machine through its HUD buttons and through balls put straight into its chute, and
 * checks the countdown, steering, grabbing, rope, television, winning and losing. The fixture
 * builds a map with the machine, a door and an inactive monster, and feeds the time limit in as
 * remote configuration before anything is placed. Running out of time opens the door and wakes the
 * monster, while a prize through the chute or a paid hint completes the machine, even after a
 * loss. Tests move on by simulated seconds, so each wait is counted from the moment the HUD came
 * up or the last ball dropped. Subclasses of the fixture differ only in the limit they pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "content/minigames/ClawMachineKit.h"
#include "content/monsters/MonsterKit.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextLabel.h"
#include "game/items/Door.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/minigames/ClawMachine/ClawRope.h"
#include "game/minigames/ClawMachine/ClawTelevision.h"
#include "game/minigames/ClawMachine/IdentificationItemClawMachine.h"
#include "game/minigames/ClawMachine/ItemClawMachine.h"
#include "game/minigames/ClawMachine/MiniGameClawMachine.h"
#include "game/minigames/MiniGameFixture.h"
#include "game/monsters/MonsterAIBehavior.h"

namespace {
using engine::Vector3;
using HUD = MiniGameClawMachine;

// The claw machine as the map places it ahead of the player, with its barred door and the
// monster behind it, its HUD in the gameplay HUD and the remote time limit `limit`.
class ClawMachineTest : public MiniGameTest {
  protected:
    // The limit is text because it is pasted unquoted into the JSON: "12" gives a
    // Cooldown_Clawmachine of 12, and "11.5" or "-5" work the same way. An empty string leaves the
    // key out altogether.
    explicit ClawMachineTest(const std::string& limit = "12") {
        // The loaded config is copied before sounds are added, so the loaded asset itself is not
        // altered, and the copy is registered under the same name. This has to come before
        // AudioManager::Init for the manager to start with the added sounds.
        auto config =
            std::make_shared<AudioConfig>(*engine::Resources::Load<AudioConfig>(AudioConfig::kResourceName));
        // Each clip is twelve seconds of silence at 8000 samples a second, long enough that a
        // started sound is still playing when a test asks about it.
        for (const char* name : {"TicTac10s", "PickBallClawMachine", "CloseDoorFlash", "CannonFodderBomb"})
            config->AudioSoundData.push_back(
                {name, engine::AudioClip::Create(name, std::vector<float>(8000 * 12, 0.0f), 1, 8000), false});
        engine::Resources::Register(AudioConfig::kResourceName, config);
        AudioManager::Init();
        BootRemote(limit.empty() ? R"({"Time_Show_Suggest": 60})"
                                 : R"({"Time_Show_Suggest": 60, "Cooldown_Clawmachine": )" + limit + "}");
        RT().Build([&] {
            map->gameObject()->AddComponent<engine::NavMeshSurface>()->settings.agentHeight = 2;
            door = content::items::PlaceDoor(
                map->transform(), {.name = "CellDoor", .position = {9, 0, 6}, .type = Door::TypeDoor::None});
            // The monster starts inactive, and the tests read its activation as the sign of a
            // loss.
            monster = content::monsters::PlaceMonster(map->transform(),
                                                      {.name = "Vesper",
                                                       .kind = CamAttackPlayer::NameMonster::Vesper,
                                                       .position = {9, 0, 12},
                                                       .active = false});
            machine = content::minigames::PlaceClawMachine(
                map->transform(), {.position = {0, 0, 6},
                                   .prizes = {{.prizeIcon = content::items::kKeyGold, .x = -2.4f, .z = 0.6f},
                                              {.prizeIcon = content::items::kKeyGold, .x = 0.2f, .z = -0.7f},
                                              {.prizeIcon = content::items::kKeyGold, .x = 1.4f, .z = 0.7f}},
                                   .bombs = {{-1.0f, 0, -0.6f}, {-0.6f, 0, 0.8f}, {1.1f, 0, -0.5f}},
                                   .door = door,
                                   .monster = monster.ai,
                                   .hint = {.name = Preconsts::SuggestHookObjectsCarefullyAvoidBombs}});
        });
        clawUI = hud->FindMiniGameUI<MiniGameClawMachine>();
        Step();
    }
    // The assertion is why this returns void, and when it fails it leaves only this helper, not
    // the calling test. The 0.6 s wait lets the HUD come up, so a test's own seconds start with
    // the countdown still showing its full value.
    void Enter() {
        ASSERT_TRUE(AimAndPress(machine));
        Seconds(0.6);
    }
    engine::Component* Control(const char* name) {
        return engine::ObjectPath::Find(std::string("UI ROOT/") + PanelGamePlay::kClassName + "/" + name)
            ->GetComponent<engine::RectTransform>();
    }
    // A finger held on a HUD control for `seconds`.
    void Hold(const char* name, double seconds) {
        auto* rect = static_cast<engine::RectTransform*>(Control(name));
        engine::ScriptedInput& input = engine::Input::scripted();
        const int finger = input.TouchDown(rect->WorldCenter());
        Seconds(seconds);
        input.TouchUp(finger);
        // One more step lets the game see the finger lifted before the caller checks anything.
        Step();
    }
    Vector3 ClawAt() { return machine->Claw->localPosition(); }
    std::string Label() { return clawUI->txtTimeCountDown->text; }
    engine::GameObject* Prize() { return machine->lstRewardClawMachine[0].get(); }
    // Looked up by name on each call, so it may only be used while the bomb is still there: once
    // it has gone through the chute the lookup finds nothing and there is no object to ask for.
    engine::GameObject* Bomb() { return machine->transform()->Find("Bomb 0")->gameObject(); }
    // Drops a ball into the chute's hole, as the claw lets go of it over the corner.
    void IntoChute(engine::GameObject* ball) {
        // The ball starts 1.4 above the chute's detector and at rest, whatever it was doing
        // before. At 9.81 that fall takes about 0.53 s, which is what the 0.6 s waits after a drop
        // allow for.
        ball->transform()->SetPosition(machine->identificationItemClawMachine->transform()->position() +
                                       Vector3(0, 1.4f, 0));
        ball->GetComponent<engine::Rigidbody>()->SetVelocity(Vector3::zero());
    }
    // Stands for the loss itself only because the fixture places the monster inactive. It stays
    // true after a late win, since winning does not put the monster away.
    bool Lost() { return monster.object->activeSelf(); }
    ClawRope* Rope() { return machine->GetComponentInChildren<ClawRope>(true); }
    // True only when every link is held, so a false answer means at least one link is simulated.
    // An empty rope would also count as held, which is why the rope test checks the number of
    // links first.
    bool RopeKinematic() {
        return std::all_of(machine->lstRbRope.begin(), machine->lstRbRope.end(),
                           [](const auto& l) { return l->isKinematic; });
    }
    // How far the rope's links are off the plumb line under the gantry, the most of any.
    float RopeBow() {
        float most = 0;
        const Vector3 top = Rope()->TopPoint();
        for (const auto& link : machine->lstRbRope) {
            // Height is left out on purpose, so the rope paying out does not count as bowing: an
            // offset of 0.3, -2, 0.4 gives 0.5.
            const Vector3 off = link->transform()->position() - top;
            most = std::max(most, std::sqrt(off.x * off.x + off.z * off.z));
        }
        return most;
    }
    // How far apart the chain's joints have come: each link's end from the next one's, the
    // first from the gantry and the last from the claw.
    float RopeGap() {
        const auto& links = machine->lstRbRope;
        const float half = Rope()->LinkLength() / 2;
        // Gives the world position of a link's upper end for sign 1 and its lower end for -1.
        // TransformPoint multiplies by the link's scale, so the offset is divided by it first:
        // with a half length of 0.2 and a scale of 0.5, the local offset is 0.4 and the world
        // offset 0.2 again.
        auto end = [&](size_t i, float sign) {
            return links[i]->transform()->TransformPoint(Vector3(0, sign * half, 0) /
                                                         links[i]->transform()->lossyScale().y);
        };
        float gap = std::max(Vector3::Distance(end(0, 1), Rope()->TopPoint()),
                             Vector3::Distance(end(links.size() - 1, -1), Rope()->BottomPoint()));
        // Starts at 1 because each pass compares a link with the one before it. The two outer ends
        // are already in the starting value.
        for (size_t i = 1; i < links.size(); ++i)
            gap = std::max(gap, Vector3::Distance(end(i - 1, -1), end(i, 1)));
        return gap;
    }

    Door* door = nullptr;
    content::monsters::PlacedMonster monster;
    MiniGameClawMachine* clawUI = nullptr;
    ClawMachine* machine = nullptr;
};

TEST_F(ClawMachineTest, TheBallsLieStillOnThePlayfieldUntilTheClawComes) {
    // The log is cleared after the fixture has built everything, so only what is written while the
    // balls lie there can fail the last check.
    engine::Log::Clear();
    Seconds(3);
    // A ball at rest has its centre 0.4 above the playfield. One that fell through, was thrown out
    // or sits on another ball would miss this height by more than the tolerance.
    const float rest = machine->transform()->position().y + content::minigames::kPlayTop + 0.4f;
    for (const char* name : {"Prize 0", "Prize 1", "Prize 2", "Bomb 0", "Bomb 1", "Bomb 2"}) {
        engine::Transform* ball = machine->transform()->Find(name);
        ASSERT_TRUE(ball) << name;
        EXPECT_NEAR(ball->position().y, rest, 0.05f)
            << name << " at " << ball->position().x << ", " << ball->position().z;
    }
    EXPECT_FALSE(engine::Log::Contains("left the claw machine"));
}

TEST(ClawMachineLabel, TheCountdownTurnsRedFromTenDown) {
    // The digits come from the seconds rounded with halves to even, but the colour from the
    // unrounded value. So 10.5 and 9.5 both read 00:10, and only the second is red because only it
    // is not above ten.
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{60, "Time Remaining: 01:00"},
                 {11, "Time Remaining: 00:11"},
                 {10.5f, "Time Remaining: 00:10"},
                 {9.5f, "Time Remaining: <color=#FF0000>00:10</color>"},
                 {10, "Time Remaining: <color=#FF0000>00:10</color>"},
                 {0, "Time Remaining: <color=#FF0000>00:00</color>"}};
    for (const Case& c : cases) EXPECT_EQ(HUD::TimeRemaining(c.seconds), c.text) << c.seconds;
}

TEST_F(ClawMachineTest, AWholeLimitCountsDownTicksAtTenAndLosesWhenItRunsOut) {
    EXPECT_FALSE(Lost());
    Enter();
    EXPECT_EQ(Label(), "Time Remaining: 00:12");
    Seconds(1);
    EXPECT_EQ(Label(), "Time Remaining: 00:11");
    EXPECT_FALSE(SoundPlaying("TicTac10s"));
    Seconds(1);
    EXPECT_EQ(Label(), "Time Remaining: <color=#FF0000>00:10</color>");
    EXPECT_TRUE(SoundPlaying("TicTac10s"));
    // With the two seconds above this makes 11.8 s, just short of the limit of 12. The next 0.2 s
    // crosses it, which pins the loss to the twelfth second.
    Seconds(9.8);
    EXPECT_FALSE(Lost());
    Seconds(0.2);
    EXPECT_TRUE(Lost()) << "12 s after the HUD came up";
    EXPECT_FALSE(clawUI->gameObject()->activeSelf());
    // The monster is active from the moment of the loss but takes up the chase only after the door
    // has had time to swing.
    Seconds(0.4);
    EXPECT_EQ(monster.ai->MonsterAIState(), MonsterAIState::Chase) << "once the door has swung open";
    EXPECT_NEAR(door->door->localEulerAngles().y, ClawMachine::kDoorOpenAngle, 1);
    EXPECT_TRUE(PlayerCanMove());
}

class ClawMachineFractionalTest : public ClawMachineTest {
  protected:
    // Counting down from 11.5 in whole seconds goes 10.5, 9.5 and so on to 0.5 and -0.5. The
    // counter steps over exactly ten, where the ticking would start, and over exactly zero.
    ClawMachineFractionalTest() : ClawMachineTest("11.5") {}
};

TEST_F(ClawMachineFractionalTest, AFractionalLimitTurnsRedButNeverTicks) {
    Enter();
    // The extra 0.05 s keeps every later check just behind a change of the counter instead of
    // right on it.
    Seconds(1.05);
    EXPECT_EQ(Label(), "Time Remaining: 00:10") << "10.5: above ten, still white";
    Seconds(1);
    EXPECT_EQ(Label(), "Time Remaining: <color=#FF0000>00:10</color>") << "9.5, halves to even";
    // Nine more seconds take the counter from 9.5 to 0.5, still above zero, so the machine is not
    // lost until the second after the loop.
    for (int i = 0; i < 9; ++i) {
        Seconds(1);
        EXPECT_FALSE(SoundPlaying("TicTac10s"));
    }
    EXPECT_FALSE(Lost());
    Seconds(1);
    EXPECT_TRUE(Lost()) << "at -0.5, after the twelfth second";
}

// Time enough to try everything.
class ClawMachineUntimedTest : public ClawMachineTest {
  protected:
    ClawMachineUntimedTest() : ClawMachineTest("600") {}
};

TEST_F(ClawMachineUntimedTest, HeldArrowsSteerAlongTheViewsAxesWithinTheBoxAndTheTilt) {
    Enter();
    // The same arrow moves the claw along another axis in the side view: right goes to +X from the
    // front but to +Z from the side, and up goes to +Z from the front but to -X from the side.
    struct Case {
        const char* arrow;
        bool side;
        Vector3 limit;  // the axis it ends on, the other zero
    } cases[] = {{"btnRight", false, {HUD::kLimitX, 0, 0}}, {"btnLeft", false, {-HUD::kLimitX, 0, 0}},
                 {"btnUp", false, {0, 0, HUD::kLimitZ}},    {"btnRight", true, {0, 0, HUD::kLimitZ}},
                 {"btnUp", true, {-HUD::kLimitX, 0, 0}},    {"btnDown", true, {HUD::kLimitX, 0, 0}}};
    for (const Case& c : cases) {
        // Starting from the centre each time means that any offset on the second axis comes from
        // this case's arrow and not from the one before.
        machine->Claw->SetLocalPosition(Vector3::zero());
        // The button toggles between the views, so it is tapped only when the current view is not
        // the wanted one.
        if (machine->GetCam2Active() != c.side) Tap(Control("btnChangeCam"));
        EXPECT_EQ(Live(machine->cam2), c.side);
        // Five seconds is more than the claw needs to get from the centre to any edge, so the
        // position read next is the limit itself.
        Hold(c.arrow, 5);
        const Vector3 at = ClawAt();
        EXPECT_NEAR(at.x, c.limit.x, 1e-4) << c.arrow << " side " << c.side;
        EXPECT_NEAR(at.z, c.limit.z, 1e-4) << c.arrow << " side " << c.side;
        for (float tilt : {clawUI->tempRotClaw.x, clawUI->tempRotClaw.z}) {
            EXPECT_LE(tilt, 35.0f);
            EXPECT_GE(tilt, -35.0f);
        }
        const Vector3 held = ClawAt();
        Seconds(0.5);
        // An exact comparison, since even a small drift after the finger is lifted would be a
        // fault in the steering.
        EXPECT_EQ(ClawAt(), held) << "lifted, the claw stops";
    }
}

TEST_F(ClawMachineUntimedTest, AGrabIgnoresTheArrowsAndAlwaysEndsAtTheChuteCorner) {
    Enter();
    // Several seeds are tried because a grab may draw random numbers, and the place where it ends
    // must not depend on them.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        CalculationExtensions::Seed(seed);
        // Starts well away from the chute's corner, so arriving there shows that the claw was
        // really carried across.
        machine->Claw->SetLocalPosition({-3, 0, -1});
        Tap(Control("btnMoveHook"));
        EXPECT_STREQ(clawUI->GrabPhase(), "lowering");
        Hold("btnLeft", 0.5);
        EXPECT_NEAR(ClawAt().x, -3, 1e-4) << "no steering while the claw drops";
        EXPECT_LT(ClawAt().y, 0);
        // Waits at most 720 steps, so a grab that never finishes fails the next check instead of
        // hanging the run. The phase is wrapped in a string to compare its text and not its
        // address.
        for (int i = 0; i < 12 * 60 && std::string(clawUI->GrabPhase()) != "idle"; ++i) Step();
        EXPECT_STREQ(clawUI->GrabPhase(), "idle");
        EXPECT_NEAR(ClawAt().x, HUD::kLimitX, 1e-3);
        EXPECT_NEAR(ClawAt().y, 0, 1e-3);
        EXPECT_NEAR(ClawAt().z, HUD::kLimitZ, 1e-3);
        EXPECT_TRUE(clawUI->btnMoveHook->interactable());
    }
}

TEST_F(ClawMachineUntimedTest, TheRopeHangsStillUntilPlayedThenSwingsAfterTheClawAndStaysWhole) {
    // The list the machine holds and the rope's own links must agree in number, and an empty list
    // would let the helper checks below pass or break for the wrong reason.
    ASSERT_EQ(machine->lstRbRope.size(), Rope()->links.size());
    ASSERT_GE(machine->lstRbRope.size(), 3u);
    Seconds(1);
    EXPECT_TRUE(RopeKinematic());
    EXPECT_LT(RopeBow(), 1e-3f) << "laid straight down to the claw";
    EXPECT_TRUE(Rope()->Jointed());
    Enter();
    EXPECT_FALSE(RopeKinematic()) << "simulated from the entry";
    Seconds(2);
    // The bow after two quiet seconds is the baseline, so the later swing is measured against how
    // the simulated rope hangs by itself.
    const float resting = RopeBow();
    float swing = 0, gap = 0;
    // Steps frame by frame and keeps the largest values, because a swing or a gap lasting a few
    // frames would be missed by looking only at the end.
    auto watch = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step();
            swing = std::max(swing, RopeBow());
            gap = std::max(gap, RopeGap());
        }
    };
    engine::ScriptedInput& input = engine::Input::scripted();
    const int finger =
        input.TouchDown(static_cast<engine::RectTransform*>(Control("btnRight"))->WorldCenter());
    watch(1);
    input.TouchUp(finger);
    // Watching goes on after the release, since the links keep swinging once the claw has stopped.
    watch(1.5);
    EXPECT_GT(swing, resting + 0.05f) << "the links lag behind the claw and swing on after it stops";
    // A drop pays the rope out by 5 of the gantry's units: the links lengthen with it.
    Tap(Control("btnMoveHook"));
    watch(1.2);
    // The gap is the largest seen over steering, swinging and dropping together, not just at this
    // moment.
    EXPECT_LT(gap, 0.1f) << "the chain holds together, from the gantry to the claw";
}

TEST_F(ClawMachineTest, TheRopeIsHeldStillAgainEightSecondsAfterALoss) {
    Enter();
    // The loss falls about half a second before this wait ends. The checks below therefore come at
    // about 7.5 s and 8.5 s after it, on either side of the eight seconds.
    Seconds(12.5);
    ASSERT_TRUE(Lost());
    Seconds(7);
    EXPECT_FALSE(RopeKinematic());
    Seconds(1);
    EXPECT_TRUE(RopeKinematic());
}

TEST_F(ClawMachineTest, TheTelevisionShowsTheTimeLeftWhilePlayedAndThenHowItEnded) {
    auto* tv = engine::GameObject::Create("Television", map->transform())->AddComponent<ClawTelevision>();
    // The machine and the screen are wired up before the first step, so the television already has
    // both when it first runs.
    tv->machine = machine;
    tv->screen = engine::GameObject::Create("ScreenText", tv->transform())->AddComponent<engine::TextLabel>();
    Step();
    EXPECT_EQ(tv->screen->text, ClawTelevision::kIdle);
    Enter();
    Step();
    EXPECT_EQ(tv->screen->text, "00:12");
    // Taken while twelve seconds are left, so it is the colour from before the countdown turns
    // red.
    const engine::Color white = tv->screen->color;
    Seconds(2.5);
    EXPECT_EQ(tv->screen->text, "00:10");
    EXPECT_NE(tv->screen->color.ToHex(), white.ToHex()) << "red from ten down, as the HUD's";
    Seconds(10);
    ASSERT_TRUE(Lost());
    EXPECT_EQ(tv->screen->text, ClawTelevision::kLost);
    // The screen already says lost here, so the change that follows shows that a win replaces the
    // earlier result.
    IntoChute(Prize());
    Seconds(0.6);
    EXPECT_EQ(tv->screen->text, ClawTelevision::kWon) << "a prize after the time-out still wins";
}

TEST_F(ClawMachineTest, TwoBallsThroughTheChuteWithinTwoSecondsCountOnce) {
    Enter();
    IntoChute(Bomb());
    Seconds(0.6);
    EXPECT_TRUE(machine->identificationItemClawMachine->vfxExplosion->activeSelf());
    // All balls fall from the same height, so they arrive as far apart as they were dropped. This
    // prize comes 0.6 s after the bomb, within the two seconds in which the chute ignores balls.
    IntoChute(Prize());
    Seconds(1.5);
    EXPECT_FALSE(machine->isMinigameComplete) << "the chute was deaf: the bomb went first";
    EXPECT_FALSE(machine->transform()->Find("Bomb 0")) << "the bomb is gone";
    EXPECT_FALSE(machine->identificationItemClawMachine->vfxExplosion->activeSelf());
    EXPECT_STREQ(StateOf(machine), "playing") << "a bomb is no loss";
    // Dropped 2.1 s after the bomb, the same prize now arrives just after the chute has begun to
    // listen again.
    IntoChute(Prize());
    Seconds(0.6);
    EXPECT_TRUE(machine->isMinigameComplete);
    EXPECT_EQ(hints.back(), std::make_pair(std::string(Preconsts::SuggestFindTheMagicDoor), true));
    Seconds(1.5);
    // A won prize is taken out of the simulation and carried to its target, so by now it rests
    // there and no longer falls.
    EXPECT_TRUE(Prize()->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_LT(Vector3::Distance(Prize()->transform()->position(),
                                machine->identificationItemClawMachine->targetMoveBall->position()),
              0.01f);
    EXPECT_FALSE(Lost());
    // The countdown reached ten about two seconds in and started the ticking, so silence here
    // means that the win stopped it.
    EXPECT_FALSE(SoundPlaying("TicTac10s"));
}

TEST_F(ClawMachineTest, APrizeAfterTheTimeOutStillWinsAndTheMonsterKeepsChasing) {
    Enter();
    Seconds(12.5);
    ASSERT_TRUE(Lost());
    IntoChute(Prize());
    Seconds(0.6);
    EXPECT_TRUE(machine->isMinigameComplete);
    // Winning late completes the machine but does not call the monster off.
    EXPECT_EQ(monster.ai->MonsterAIState(), MonsterAIState::Chase);
    EXPECT_TRUE(monster.object->activeSelf());
}

TEST_F(ClawMachineTest, OnlyAPlayedMachineIsSetBackWhenEnabledAgain) {
    // Switching the map off and on disables and enables the machine with it. This first round
    // comes before any play and must leave the machine as it was placed.
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    EXPECT_TRUE(machine->gameObject()->CompareTag("Items")) << "never played: as authored";
    Enter();
    Seconds(12.5);
    ASSERT_TRUE(Lost());
    EXPECT_TRUE(machine->gameObject()->CompareTag("Untagged"));
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    // After a played round the same switch undoes the loss: the monster is put away, the machine
    // can be used again, and the door gets half a second to swing shut.
    EXPECT_FALSE(monster.object->activeSelf());
    EXPECT_TRUE(machine->gameObject()->CompareTag("Items"));
    Seconds(0.5);
    EXPECT_NEAR(door->door->localEulerAngles().y, 0, 1);
}

TEST_F(ClawMachineTest, APaidHintWinsAndSetsEveryPrizeOut) {
    Enter();
    // The reward is matched by the hint name the fixture gave the machine. The checks that follow
    // run without a step in between, so the win and the setting out of the prizes must happen
    // within this call.
    map->ReceiveReward(Preconsts::SuggestHookObjectsCarefullyAvoidBombs);
    EXPECT_TRUE(machine->isMinigameComplete);
    EXPECT_TRUE(Prize()->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(Prize()->transform()->position(), machine->lstPosReceiveReward[0]->position());
    Seconds(0.6);
    EXPECT_TRUE(PlayerCanMove());
}

// Pairs the limit pasted into the remote configuration with the piece of text expected in the
// error line it causes.
struct BadLimit {
    const char* value;
    const char* log;
};
class ClawMachineBadLimitTest : public ClawMachineTest, public ::testing::WithParamInterface<BadLimit> {
  protected:
    ClawMachineBadLimitTest() : ClawMachineTest(GetParam().value) {}
};

TEST_P(ClawMachineBadLimitTest, AnAbsentOrNonPositiveLimitLosesAtOnceWithOneErrorLine) {
    // Cleared after the fixture's set-up, so only lines written from the entry on are counted.
    engine::Log::Clear();
    Enter();
    EXPECT_TRUE(Lost());
    const auto& lines = engine::Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::Log::Line& l) {
                                // Both the level and the text must match, and the count must be
                                // exactly one: none would mean a silent loss, more would mean the
                                // error repeats, for example on every frame.
                                return l.level == engine::Log::Level::Error &&
                                       l.text.find(GetParam().log) != std::string::npos;
                            }),
              1);
}
// The empty value leaves the key undeclared, while 0 and -5 are declared but leave no time to
// play. All three lose at once, and the log tells them apart.
INSTANTIATE_TEST_SUITE_P(Limits, ClawMachineBadLimitTest,
                         ::testing::Values(BadLimit{"", "Cooldown_Clawmachine is not declared"},
                                           BadLimit{"0", "Cooldown_Clawmachine is 0"},
                                           BadLimit{"-5", "Cooldown_Clawmachine is -5"}));
}  // namespace
