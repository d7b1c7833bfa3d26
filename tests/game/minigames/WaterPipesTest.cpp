/*
 * Drives the water pipe puzzle from entry to win or loss with simulated touches and time, and pins
 * the counting rules beneath it. The fixture places the puzzle in a running map, adds its HUD and
 * sets a 20 second limit; a test then enters, taps segments through the main camera and reads the
 * outcome from the puzzle, its HUD label and the panels. A segment is right when its count is 0.
 * Two plain tests call the static helpers with no map at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/minigames/WaterPipes.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Random.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/MiniGameFixture.h"
#include "game/minigames/RepairWaterSystem/MinigameRepairWaterSystem.h"
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"
#include "game/minigames/RepairWaterSystem/WaterPipe.h"
#include "game/ui/PanelLose.h"

namespace {
using Type = WaterPipe::TypePipe;

// The water pipes as the map places them, a few steps ahead of the player, with their HUD in
// the gameplay HUD; taps reach the world through the main camera.
class WaterPipesTest : public MiniGameTest {
  protected:
    WaterPipesTest() {
        RT().Build([&] {
            engine::ObjectPath::Find("Main Camera")->AddComponent<engine::PhysicsRaycaster>();
            pipes = content::minigames::PlaceWaterPipes(
                map->transform(), {.position = {0, 0, 4},
                                   .hint = {.name = Preconsts::SuggestTurnTheWaterPipeToExtinguishTheBomb}});
            // What the map would hang on the win: a jumpscare's box and its monster, hidden.
            for (auto* slot : {&pipes->objBoxMonsterJumpscare, &pipes->monsterJumpscare}) {
                engine::GameObject* hidden = engine::GameObject::Create("Hidden", map->transform());
                hidden->SetActive(false);
                *slot = hidden;
            }
        });
        pipesUI = hud->FindMiniGameUI<MinigameRepairWaterSystem>();
        pipesUI->timeLimited = 20;
        Step();
    }
    // Aims, presses, and lets the entry's blend end.
    void Enter() {
        ASSERT_TRUE(AimAndPress(pipes));
        Seconds(0.6);
    }
    // A finger on the segment as the mini-game's view shows it.
    void TapPipe(WaterPipe* pipe) {
        // The point is projected anew for each tap, since a segment's place on the screen depends
        // on the camera; tap only after Enter has let the blend end. Down and up get a frame each,
        // so one tap costs two steps.
        engine::Camera* eyes = engine::Camera::main();
        const engine::Vector3 p = eyes->WorldToScreenPoint(pipe->transform()->position());
        engine::ScriptedInput& input = engine::Input::scripted();
        const int finger = input.TouchDown({p.x, p.y});
        Step();
        input.TouchUp(finger);
        Step();
    }
    void TurnRight(WaterPipe* pipe) {
        // A bent piece starting at 1 needs three taps (2, 3, 0) and one starting at 3 needs a
        // single tap; a straight piece needs one from either. The cap of four ends the loop if a
        // pipe never comes right. The wait outlasts the turn because taps during it are ignored.
        for (int i = 0; i < 4 && pipe->numberCheckWin != 0; ++i) {
            TapPipe(pipe);
            Seconds(WaterPipe::kTurnTime + 0.05);
        }
    }
    std::string Label() { return pipesUI->txtTimeCountDown->text; }

    MinigameRepairWaterSystem* pipesUI = nullptr;
    RepairWaterSystem* pipes = nullptr;
};

TEST(WaterPipeCount, ATapTurnsOnAQuarterAndAStraightPieceIsRightEveryOtherTap) {
    // Bent pieces cycle 1, 2, 3, 0, 1, while a straight one goes to 0 from 1 and from 3 alike. A
    // failure prints both inputs run together: 31 is a straight piece from 3.
    struct Case {
        int from;
        bool straight;
        int to;
    } cases[] = {{1, false, 2}, {2, false, 3}, {3, false, 0}, {0, false, 1},
                 {1, true, 0},  {0, true, 1},  {3, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WaterPipe::NextCount(c.from, c.straight), c.to) << c.from << c.straight;
}

TEST_F(WaterPipesTest, EverySegmentStartsOneOrThreeQuartersOffAndIsDrawnAfreshEachTimeItIsEnabled) {
    std::map<int, int> seen;
    int changed = 0;
    WaterPipe* pipe = pipes->lstWaterPipe[1].get();
    for (int i = 0; i < 300; ++i) {
        const int before = pipe->numberCheckWin;
        map->gameObject()->SetActive(false);
        map->gameObject()->SetActive(true);
        ++seen[pipe->numberCheckWin];
        changed += pipe->numberCheckWin != before;
        EXPECT_FLOAT_EQ(pipe->rotXCurrent, 90.0f * static_cast<float>(pipe->numberCheckWin));
    }
    // The size is checked before the counts are read, because operator[] on a map adds a missing
    // key. The bounds fit a chance of one in three for 1 and two in three for 3: neighbouring
    // draws then differ about 300 * 4/9 = 133 times, well above 60.
    EXPECT_EQ(seen.size(), 2u) << "only 1 and 3, never right";
    EXPECT_NEAR(seen[1], 100, 30);
    EXPECT_NEAR(seen[3], 200, 30);
    EXPECT_GT(changed, 60);
    for (const auto& fixed : pipes->lstWaterPipeBomb) EXPECT_EQ(fixed->numberCheckWin, 0);
}

TEST_F(WaterPipesTest, TapsDuringATurnAreIgnoredAndTheFixedPipesNeverTurn) {
    Enter();
    WaterPipe* pipe = pipes->lstWaterPipe[1].get();
    // The count is set by hand, so the angle need not match it and is compared with its own
    // starting value. Going 1, 2, 3 needs a bent piece: a straight one would go from 1 to 0.
    pipe->numberCheckWin = 1;
    const float start = pipe->rotXCurrent;
    TapPipe(pipe);
    TapPipe(pipe);  // 2 frames later, mid-turn
    EXPECT_EQ(pipe->numberCheckWin, 2);
    EXPECT_FLOAT_EQ(pipe->rotXCurrent, start + 90);
    Seconds(WaterPipe::kTurnTime);
    TapPipe(pipe);
    EXPECT_EQ(pipe->numberCheckWin, 3);
    WaterPipe* fixed = pipes->lstWaterPipeBomb[0].get();
    engine::PointerEventData press;
    fixed->OnPointerDown(press);
    EXPECT_EQ(fixed->numberCheckWin, 0);
    EXPECT_FALSE(fixed->canClick);
}

TEST_F(WaterPipesTest, TapsBeforeThePipesAreEnteredTurnNothing) {
    WaterPipe* pipe = pipes->lstWaterPipe[0].get();
    const int start = pipe->numberCheckWin;
    engine::PointerEventData press;
    pipe->OnPointerDown(press);
    EXPECT_EQ(pipe->numberCheckWin, start);
}

TEST(WaterPipesLabel, TheCountdownReadsMinutesAndSecondsWithHalvesRoundedToEven) {
    // 0.5 and 1.5 lie midway and go to the even neighbour, 0 and 2, where rounding halves up would
    // give 1 and 2. Negative time reads as zero.
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{60, "Time Remaining: 01:00"},   {75, "Time Remaining: 01:15"},
                 {0.5f, "Time Remaining: 00:00"}, {1.5f, "Time Remaining: 00:02"},
                 {0, "Time Remaining: 00:00"},    {-3, "Time Remaining: 00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(MinigameRepairWaterSystem::TimeRemaining(c.seconds), c.text) << c.seconds;
}

TEST_F(WaterPipesTest, EveryPipeTurnedRightWinsTheChestTheWaterColourAndTheJumpscareBox) {
    Enter();
    ASSERT_STREQ(StateOf(pipes), "playing");
    EXPECT_EQ(Label(), "Time Remaining: 00:20");
    for (const auto& leak : pipes->lstVfxBoom) EXPECT_TRUE(leak->activeSelf()) << "leaking while open";
    // Since every segment starts wrong, the win may come only when the last one is turned. The
    // turns spend simulated time, so the whole loop has to fit in the 20 second limit.
    for (size_t i = 0; i < pipes->lstWaterPipe.size(); ++i) {
        EXPECT_FALSE(pipes->isMinigameComplete) << "a pipe is still wrong: " << i;
        TurnRight(pipes->lstWaterPipe[i].get());
    }
    EXPECT_TRUE(pipes->isMinigameComplete);
    EXPECT_TRUE(pipes->objBoxMonsterJumpscare->activeSelf());
    EXPECT_TRUE(pipes->monsterJumpscare->activeSelf());
    EXPECT_TRUE(Live(pipes->camLookKey));
    EXPECT_FALSE(pipesUI->gameObject()->activeSelf());
    EXPECT_EQ(UIManager::Panel<PanelTextSpeech>()->listSpeech,
              std::vector<std::string>{Preconsts::Speech7Good});
    for (const auto& leak : pipes->lstVfxBoom) EXPECT_FALSE(leak->activeSelf());
    for (const auto& fixed : pipes->lstWaterPipeBomb)
        EXPECT_EQ(fixed->meshRenderer->material->color, fixed->colorWin);
    Seconds(pipes->timeLookKey + 0.6);
    EXPECT_TRUE(PlayerCanMove());
    EXPECT_FALSE(Live(pipes->camLookKey));
    EXPECT_GE(pipes->chest->lidChest->localEulerAngles().x, 1.0f) << "the chest opened";
}

TEST_F(WaterPipesTest, TheCountdownRunningOutBurstsTheBalloonAndOpensTheLoseScreenAndAReviveSetsItBack) {
    pipesUI->timeLimited = 3;
    Enter();
    // The label falls in whole seconds: after 2.8 s it still reads 1, though the 0.2 s left would
    // round to 0.
    Seconds(2.8);
    EXPECT_EQ(Label(), "Time Remaining: 00:01");
    Seconds(0.2);
    EXPECT_EQ(Label(), "Time Remaining: 00:00");
    EXPECT_TRUE(Live(pipes->camLoseGame)) << "the explosion's view";
    EXPECT_TRUE(pipes->balloon->activeSelf());
    // The loss runs in two stages of a second each: the view holds on the intact balloon, then the
    // explosion replaces it, then the lose screen opens and both view and explosion are put away.
    Seconds(1);
    EXPECT_FALSE(pipes->balloon->activeSelf());
    EXPECT_TRUE(pipes->vfxExplosion->activeSelf());
    EXPECT_FALSE(UIManager::Panel<PanelLose>()->gameObject()->activeSelf());
    Seconds(1);
    EXPECT_TRUE(UIManager::Panel<PanelLose>()->gameObject()->activeSelf());
    EXPECT_FALSE(pipes->vfxExplosion->activeSelf());
    EXPECT_FALSE(pipes->camLoseGame->activeSelf());
    EXPECT_FALSE(pipes->boxCollider->enabled()) << "not enterable until set back";
    EXPECT_FALSE(pipes->isMinigameComplete);

    UIManager::HidePanel<PanelLose>();
    EXPECT_FALSE(map->gameObject()->activeSelf()) << "the lose screen ends the chapter";
    map->gameObject()->SetActive(true);  // as a revive does
    EXPECT_TRUE(pipes->balloon->activeSelf());
    EXPECT_TRUE(pipes->boxCollider->enabled());
    for (const auto& pipe : pipes->lstWaterPipe) EXPECT_NE(pipe->numberCheckWin, 0);
}

TEST_F(WaterPipesTest, ALimitOfNothingLosesAtOnceAndAHintBoughtBeforeEntryDoesNothing) {
    pipes->ReceiveReward();  // before the HUD was ever found: nothing
    pipesUI->timeLimited = 0;
    Enter();
    // Already lost when Enter returns, 0.6 s after the press, so no first second is waited for.
    // The 2.1 s below cover both stages of the loss.
    EXPECT_TRUE(Live(pipes->camLoseGame));
    Seconds(2.1);
    EXPECT_TRUE(UIManager::Panel<PanelLose>()->gameObject()->activeSelf());
}

TEST_F(WaterPipesTest, APaidHintAddsThirtySecondsAsOftenAsItIsBought) {
    Enter();
    // The extra 0.05 s carries the clock just past the fifth second: 20 - 5 = 15. Each reward,
    // sent through the map by the hint name given at placement, adds 30 with no frame in between:
    // 15, 45, 75.
    Seconds(5.05);
    EXPECT_EQ(Label(), "Time Remaining: 00:15");
    map->ReceiveReward(Preconsts::SuggestTurnTheWaterPipeToExtinguishTheBomb);
    EXPECT_EQ(Label(), "Time Remaining: 00:45");
    map->ReceiveReward(Preconsts::SuggestTurnTheWaterPipeToExtinguishTheBomb);
    EXPECT_EQ(Label(), "Time Remaining: 01:15");
    Seconds(1);
    EXPECT_EQ(Label(), "Time Remaining: 01:14");
}
}  // namespace
