/*
 * Follows a mini-game through its states: available, entering, playing, leaving, and then
 * available again or finished. Each test places a test puzzle, enters it by aim and press or
 * rewards it through the map, then samples the state, cameras, HUD, hints and player control
 * around the half-second camera blends. The waits carry meaning: 0.4 s falls inside a blend and
 * 0.55 s or 0.6 s falls after it. Wins, losses, tutorials, key views, bought hints, a missing HUD
 * and camera shake each have a test of their own.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/MiniGameFixture.h"
#include "game/player/CameraShake.h"

namespace {
// Entry switches this hint off and leaving switches it on again, so the last entry of `hints`
// tells which happened most recently.
const std::string kKeyHint = Preconsts::SuggestFindTheKeyThatMatchesTheDoor;
using Hint = std::pair<std::string, bool>;

TEST_F(MiniGameTest, EnteringShowsTheHudOnlyAfterTheBlendAndBackingOutMakesItAimableAgain) {
    TestPuzzle* puzzle = Place("Puzzle", 1);
    EXPECT_TRUE(puzzle->boxCollider) << "the creation hook takes the object's own box";
    EXPECT_STREQ(StateOf(puzzle), "available");
    ASSERT_TRUE(AimAndPress(puzzle));

    EXPECT_STREQ(StateOf(puzzle), "entering");
    EXPECT_EQ(hints.back(), Hint(kKeyHint, false));
    EXPECT_TRUE(Live(puzzle->cam));
    EXPECT_FALSE(PlayerCanMove());
    // At 0.4 s the blend is still running, so the HUD stays down and play is refused. The next
    // 0.15 s brings the clock to 0.55 s, just past the end at 0.5 s.
    Seconds(0.4);
    EXPECT_FALSE(HudUp());
    EXPECT_FALSE(puzzle->canPlayMinigame());
    Seconds(0.15);
    EXPECT_STREQ(StateOf(puzzle), "playing");
    EXPECT_TRUE(HudUp());
    EXPECT_TRUE(puzzle->canPlayMinigame());
    EXPECT_EQ(puzzleUI->puzzle.get(), puzzle);
    // While it is being played, the puzzle must not stay under the player's aim, or the interact
    // button could enter it a second time.
    EXPECT_FALSE(Selected(puzzle));

    puzzle->BackMiniGame();
    EXPECT_STREQ(StateOf(puzzle), "leaving");
    EXPECT_FALSE(HudUp());
    EXPECT_FALSE(puzzle->canPlayMinigame());
    EXPECT_EQ(hints.back(), Hint(kKeyHint, true));
    Seconds(0.6);
    EXPECT_STREQ(StateOf(puzzle), "available");
    EXPECT_TRUE(PlayerCanMove());
    EXPECT_FALSE(Live(puzzle->cam));
    EXPECT_TRUE(AimAndPress(puzzle)) << "backed out, the puzzle can be aimed at and entered again";
    Seconds(0.6);
    EXPECT_EQ(puzzle->entries, 2);
}

TEST_F(MiniGameTest, TwoPuzzlesOfOneKindShareOneHudRetargetedById) {
    TestPuzzle* left = Place("Left", 1, -2.5f);
    TestPuzzle* right = Place("Right", 2, 2.5f);
    // Going back to the right puzzle shows that the id is written on each entry and not just the
    // first, hence the served ids 2, 1, 2.
    for (TestPuzzle* puzzle : {right, left, right}) {
        ASSERT_TRUE(AimAndPress(puzzle)) << puzzle->gameObject()->name;
        Seconds(0.6);
        EXPECT_EQ(puzzle->minigameInMap.get(), puzzleUI);
        EXPECT_EQ(puzzleUI->idMiniGame, puzzle->idMiniGame);
        EXPECT_EQ(puzzleUI->puzzle.get(), puzzle) << "the HUD's enable hook saw the id written on entry";
        puzzle->BackMiniGame();
        Seconds(0.6);
    }
    EXPECT_EQ(puzzleUI->servedIds, (std::vector<int>{2, 1, 2}));
}

TEST_F(MiniGameTest, AWonPuzzleIsNeverAimableAgainAndALossStopsTheHintTimerWhereAWinDoesNot) {
    TestPuzzle* lost = Place("Lost", 1, -2.5f);
    TestPuzzle* won = Place("Won", 2, 2.5f);
    // The timer has to be running before the win. The win leaves it alone, so the later loss has
    // something to stop and the two outcomes can be told apart in one test.
    timer->ShowSuggest();
    ASSERT_TRUE(AimAndPress(won));
    Seconds(0.6);
    won->WinMiniGame();
    EXPECT_TRUE(SoundPlaying("Correct"));
    EXPECT_TRUE(won->isMinigameComplete);
    EXPECT_EQ(hints.back(), Hint(kKeyHint, true));
    EXPECT_TRUE(timer->Running()) << "a win leaves the hint timer running";
    Seconds(0.6);
    EXPECT_STREQ(StateOf(won), "finished");
    // The aim itself fails here: the puzzle has lost its "Items" tag, so AimAndPress() returns
    // false before it taps.
    EXPECT_FALSE(AimAndPress(won));
    EXPECT_EQ(won->gameObject()->tag, "Untagged");

    ASSERT_TRUE(AimAndPress(lost));
    Seconds(0.6);
    lost->LoseGame();
    EXPECT_TRUE(SoundPlaying("Wrong"));
    EXPECT_EQ(hints.back(), Hint(kKeyHint, true));
    EXPECT_FALSE(timer->Running()) << "a loss stops it";
    EXPECT_STREQ(StateOf(lost), "leaving");
    Seconds(0.6);
    EXPECT_STREQ(StateOf(lost), "available");
    EXPECT_FALSE(lost->isMinigameComplete);
}

// A kind's rule is asked before the shared step: a win that counts marks runs nothing until
// the third, and a loss once complete runs nothing at all.
TEST_F(MiniGameTest, AKindsRuleDecidesWhetherTheSharedStepRunsAtAll) {
    TestPuzzle* puzzle = Place("Marks", 1);
    int marks = 0;
    // Returning false cancels the shared step. Wins give 1 and 2, which are refused, then 3, which
    // passes, while other steps pass as long as the puzzle is not complete. The lambda holds
    // references to locals, so it must not be called after the test body ends.
    puzzle->takes = [&](MiniGameInMap::Step step) {
        if (step == MiniGameInMap::Step::Win) return ++marks >= 3;
        return !puzzle->isMinigameComplete;
    };
    timer->ShowSuggest();
    ASSERT_TRUE(AimAndPress(puzzle));
    Seconds(0.6);
    // Entering has already switched a hint, so the count is taken now and compared after the two
    // refused wins.
    const size_t switched = hints.size();
    puzzle->WinMiniGame();
    puzzle->WinMiniGame();
    EXPECT_FALSE(puzzle->isMinigameComplete);
    EXPECT_FALSE(SoundPlaying("Correct"));
    EXPECT_EQ(hints.size(), switched) << "no key hint before the rule is met";
    EXPECT_STREQ(StateOf(puzzle), "playing");
    puzzle->WinMiniGame();
    EXPECT_TRUE(puzzle->isMinigameComplete);
    EXPECT_STREQ(StateOf(puzzle), "leaving") << "the kind's own step ran after the shared one";
    Seconds(0.6);
    // The puzzle is complete by now, so the rule refuses the loss before it can play a sound, stop
    // the timer or change the state.
    puzzle->LoseGame();
    EXPECT_FALSE(SoundPlaying("Wrong"));
    EXPECT_TRUE(timer->Running()) << "an ignored loss stops no timer";
    EXPECT_STREQ(StateOf(puzzle), "finished");
}

TEST_F(MiniGameTest, TheTutorialOverlayOnceHiddenStaysHidden) {
    TestPuzzle* puzzle = Place("Puzzle", 1);
    engine::GameObject* overlay = puzzle->tutorialsInMiniGame.get();
    ASSERT_TRUE(AimAndPress(puzzle));
    Seconds(0.6);
    EXPECT_TRUE(overlay->activeSelf()) << "shown on the first entry";
    // Asking again while the overlay is up is harmless. It is the hide below that sets
    // isTutorialComplete and makes later requests fail.
    puzzle->ActiveTutorialsInMinigame(true);
    EXPECT_TRUE(overlay->activeSelf()) << "shown as often as asked until hidden";
    puzzle->ActiveTutorialsInMinigame(false);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(puzzle->isTutorialComplete);
    puzzle->BackMiniGame();
    Seconds(0.6);
    ASSERT_TRUE(AimAndPress(puzzle));
    Seconds(0.6);
    EXPECT_FALSE(overlay->activeSelf()) << "the next entry asks again and is refused";
}

TEST_F(MiniGameTest, TheKeyViewHoldsTimeLookKeyThenBlendsBackInHalfASecond) {
    TestPuzzle* puzzle = Place("Puzzle", 1, 0, true);
    puzzle->timeLookKey = 2;
    ASSERT_TRUE(AimAndPress(puzzle));
    Seconds(0.6);
    puzzle->WinMiniGame();
    // One step lets the key camera become live before it is checked. From here the samples fall at
    // about 1.9 s, 2.1 s, 2.4 s and 2.55 s, around the end of the hold at 2.0 s and of the blend
    // at 2.5 s.
    Step();
    EXPECT_TRUE(Live(puzzle->camLookKey));
    EXPECT_FALSE(puzzle->cam->activeSelf());
    EXPECT_FALSE(HudUp());
    EXPECT_FALSE(puzzle->canPlayMinigame());
    Seconds(1.9);
    EXPECT_TRUE(Live(puzzle->camLookKey)) << "held for timeLookKey";
    EXPECT_FALSE(PlayerCanMove());
    Seconds(0.2);
    EXPECT_FALSE(puzzle->camLookKey->activeSelf());
    EXPECT_TRUE(Live(game->CamPlayer()->camTarget));
    // Control returns when the key view ends, while the blend is still running and the state is
    // still "leaving".
    EXPECT_TRUE(PlayerCanMove());
    auto* brain = engine::ObjectPath::Find("Main Camera")->GetComponent<engine::CameraBrain>();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_STREQ(StateOf(puzzle), "leaving");
    Seconds(0.3);
    EXPECT_TRUE(brain->IsBlending()) << "the blend back takes half a second";
    Seconds(0.15);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_STREQ(StateOf(puzzle), "finished");
}

TEST_F(MiniGameTest, ABoughtHintReachesItsPuzzleThroughTheMapsHintRecord) {
    const std::string kLockHint = Preconsts::SuggestTurnTheWaterPipeToExtinguishTheBomb;
    TestPuzzle* puzzle = Place("Puzzle", 1);
    TestPuzzle* other = Place("Other", 2, 3);
    map->lstSuggestInMap.push_back({kKeyHint, nullptr});
    map->lstSuggestInMap.push_back({kLockHint, nullptr});
    // Both records start without a puzzle, and this call ties one to the record with the matching
    // name. The key hint's record keeps its null, so rewarding it completes nothing.
    map->SetMinigameSuggest(kLockHint, puzzle);
    map->ReceiveReward(kKeyHint);
    EXPECT_FALSE(puzzle->isMinigameComplete) << "a hint that only tells gives nothing";
    map->ReceiveReward(kLockHint);
    EXPECT_TRUE(puzzle->isMinigameComplete);
    EXPECT_FALSE(other->isMinigameComplete);
    Seconds(0.6);
    EXPECT_STREQ(StateOf(puzzle), "finished");
    EXPECT_FALSE(HudUp()) << "never entered, there is no HUD to show";
}

TEST_F(MiniGameTest, AMapWithoutThePuzzlesHudLogsOneErrorAndThePuzzleStaysAvailable) {
    hud->lstMiniGameUI.clear();
    TestPuzzle* puzzle = Place("Puzzle", 1);
    // Clears whatever the setup logged, so the count below covers just the two attempts to enter.
    engine::Log::Clear();
    ASSERT_TRUE(AimAndPress(puzzle));
    Seconds(0.6);
    // The second press must succeed too, which shows that the failed entry left the puzzle
    // aimable. It must not log the error again.
    ASSERT_TRUE(AimAndPress(puzzle));
    Seconds(0.6);
    EXPECT_STREQ(StateOf(puzzle), "available");
    EXPECT_TRUE(PlayerCanMove());
    int errors = 0;
    for (const auto& line : engine::Log::Lines())
        if (line.level == engine::Log::Level::Error && line.text.find("Puzzle") != std::string::npos &&
            line.text.find("TestPuzzleUI") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1);
}

TEST_F(MiniGameTest, SettingUpTheHudHidesEveryMiniGameHud) {
    // The HUD starts hidden, so it is switched on first. Otherwise the check would pass even if
    // SetInfo() did nothing.
    puzzleUI->gameObject()->SetActive(true);
    hud->SetInfo();
    EXPECT_FALSE(HudUp());
}
}  // namespace

namespace {
TEST_F(MiniGameTest, ShakingThePuzzlesCameraShakesItsViewAndCallsBackWhenDone) {
    TestPuzzle* puzzle = Place("Puzzle", 1);
    RT().Build([&] { puzzle->cam->AddComponent<CameraShake>()->shake = puzzle->cam->transform(); });
    ASSERT_TRUE(AimAndPress(puzzle));
    Seconds(0.6);
    // Taken once the entry is over, as the pose to measure the shake against. The shake lasts 0.5
    // s, so 0.2 s falls inside it and 0.6 s after it, when the callback must have run exactly
    // once.
    const engine::Quaternion rest = puzzle->cam->transform()->localRotation();
    int done = 0;
    puzzle->ShakeCam(false, 0.5f, 5, [&] { ++done; });
    Seconds(0.2);
    EXPECT_GT(engine::Quaternion::Angle(rest, puzzle->cam->transform()->localRotation()), 0.1f);
    EXPECT_EQ(done, 0);
    Seconds(0.4);
    EXPECT_EQ(done, 1);
}
}  // namespace

namespace {
TEST_F(MiniGameTest, AHintBoughtDuringTheEntryBlendWinsAndTheBlendsEndOpensNothing) {
    const std::string kHint = Preconsts::SuggestTurnTheWaterPipeToExtinguishTheBomb;
    TestPuzzle* puzzle = Place("Puzzle", 1);
    map->lstSuggestInMap.push_back({kHint, puzzle});
    ASSERT_TRUE(AimAndPress(puzzle));
    Seconds(0.2);
    ASSERT_STREQ(StateOf(puzzle), "entering");
    // Arrives 0.2 s into the entry. The wait below ends at 0.8 s, past both the entry's own end at
    // 0.5 s and the end of leaving at about 0.7 s, so a late entry callback would show up as an
    // open HUD.
    map->ReceiveReward(kHint);
    EXPECT_STREQ(StateOf(puzzle), "leaving");
    Seconds(0.6);
    EXPECT_FALSE(HudUp()) << "the overtaken entry does not open the HUD";
    EXPECT_FALSE(puzzle->canPlayMinigame());
    EXPECT_TRUE(PlayerCanMove());
    EXPECT_STREQ(StateOf(puzzle), "finished");
}
}  // namespace
