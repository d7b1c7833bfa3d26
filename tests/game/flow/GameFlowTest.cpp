/*
 * Plays through the course of a game: choosing and finishing chapters, switching cameras, dying
 * and reviving, and coping with broken maps. GameManager holds the level and the unlock counters
 * and is tested directly first; the later tests go through GameController, which loads the scene,
 * places the player and shows the panels. Results that must hold at once are checked before any
 * frame is stepped, those that need a load or a blend after some simulated time. Saved values live
 * in the profiles of DataManager, so the tests compare manager and profile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/camera/VirtualCamera.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Objects.h"
#include "game/flow/FlowFixture.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelHome.h"
#include "game/ui/PanelWin.h"

using engine::Vector3;

namespace {
bool Shown(BaseUI* panel) {
    // Asks for the whole chain of parents, so a panel under an inactive parent counts as hidden,
    // as does one that does not exist.
    return panel && panel->gameObject()->activeInHierarchy();
}
}  // namespace

TEST_F(FlowTest, FinishingAChapterAdvancesTheLevelAndUnlocksTheNextOneOnlyUpToItsRequirement) {
    struct Case {
        int level;
        // Indexed from zero by chapter. In these rows chapter 2 at index 1 has to reach 1 and
        // chapter 3 at index 2 has to reach 2: {0, 1, 0} becomes {0, 1, 2}, while a 7 is not
        // lowered.
        std::vector<int32_t> counters;
        int expectedLevel;
        std::vector<int32_t> expectedCounters;
        bool nextMap;
    } cases[] = {
        // A first run never saw the home screen: the list grows to reach chapter 2.
        {1, {}, 2, {0, 1}, true},
        {2, {0, 1, 0}, 3, {0, 1, 2}, true},
        // Opened by taps already: left as it is.
        {2, {0, 1, 7}, 3, {0, 1, 7}, true},
        // The last chapter: nothing moves, the win callback runs.
        {3, {0, 1, 2}, 3, {0, 1, 2}, false},
        // A saved level beyond the maps (content shrank) counts as finished too.
        {5, {0}, 5, {0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // All rows share one manager, so both level and counters are set afresh. A level of 5 is
        // accepted here although there are three maps.
        manager->SetLevelCurrent(c.level);
        DataManager::GamePlayUtility()->Profile.CountRewardsUnlockMap = c.counters;
        int next = 0, win = 0;
        // Exactly one of the two callbacks may run: the first if there is a next chapter, the
        // second if the last one was finished.
        manager->IncreaseLevelCurrent([&] { ++next; }, [&] { ++win; });
        // Written at once, before the next chapter loads: no pause or quit needs to follow.
        EXPECT_EQ(engine::Preferences::GetString("gameplay_data"),
                  engine::Json::Write(DataManager::GamePlayUtility()->Profile));
        EXPECT_EQ(manager->Level(), c.expectedLevel);
        EXPECT_EQ(DataManager::GamePlayUtility()->Profile.Level, c.expectedLevel);
        EXPECT_EQ(manager->CountRewardsUnlockMap(), c.expectedCounters);
        EXPECT_EQ(next, c.nextMap ? 1 : 0);
        EXPECT_EQ(win, c.nextMap ? 0 : 1);
    }
    manager->SetLevelCurrent(1);
    manager->IncreaseLevelCurrent(nullptr, nullptr);  // absent callbacks are fine
    EXPECT_EQ(manager->Level(), 2);
}

TEST_F(FlowTest, SavedValuesOutsideTheirRangeAreBroughtInsideWithAnErrorLine) {
    struct Case {
        int32_t level;
        float sensitivity;
        int32_t expectedLevel;
        float expectedSensitivity;
    } cases[] = {
        {0, NAN, 1, 0.5f},
        {-1, -100, 1, GameManager::kSensitivityMin},
        {4, 3.4e38f, 3, GameManager::kSensitivityMax},
        {INT32_MAX, 0.25f, 3, 0.25f},
        {1, 0, 1, GameManager::kSensitivityMin},
        {2, 0.75f, 2, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::Log::Clear();
        // Written to the profile before the manager exists, as after loading a bad save; the new
        // manager has to correct both its own value and the profile's.
        DataManager::GamePlayUtility()->Profile.Level = c.level;
        DataManager::PlayerUtility()->Profile.SensitivityCam = c.sensitivity;
        auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<GameManager>();
        fresh->SetMapMax(3);
        EXPECT_EQ(fresh->Level(), c.expectedLevel);
        EXPECT_EQ(DataManager::GamePlayUtility()->Profile.Level, c.expectedLevel)
            << "rewritten at the next save";
        EXPECT_EQ(fresh->SensitivityCam(), c.expectedSensitivity);
        EXPECT_EQ(DataManager::PlayerUtility()->Profile.SensitivityCam, c.expectedSensitivity);
        // NaN equals nothing, itself included, so the first row counts as outside on its
        // sensitivity too.
        const bool outside = c.level != c.expectedLevel || !(c.sensitivity == c.expectedSensitivity);
        bool errorLogged = false;
        for (auto& l : engine::Log::Lines()) errorLogged |= l.level == engine::Log::Level::Error;
        EXPECT_EQ(errorLogged, outside);
        // Removes this round's manager at once, so that no more than one extra is alive beside the
        // fixture's.
        engine::DestroyImmediate(fresh->gameObject());
    }
}

TEST_F(FlowTest, FirstRunFinishingChapterOneLoadsChapterTwoWithTheNextCounterAtOne) {
    StartChapter(1);
    ASSERT_EQ(ActiveScene(), "Map1");
    game->NextMapInGame();
    // Level and counter have moved before any frame is stepped; only the scene needs the two
    // seconds that follow.
    EXPECT_EQ(manager->Level(), 2);
    EXPECT_EQ(manager->GetCountRewardsUnlockMap(1), 1);
    Seconds(2);
    EXPECT_EQ(ActiveScene(), "Map2");
    ASSERT_NE(Player(), nullptr);
    // Looser than the 0.01 used after a revive, because the player has been simulated since the
    // spawn and may have settled on the floor.
    EXPECT_LT(Vector3::Distance(Player()->position(), SpawnAt(2)), 0.2f);
    EXPECT_EQ(engine::FindObjectsOfType<PlayerMovement>().size(), 1u) << "the old player is gone";
    EXPECT_TRUE(Shown(UIManager::Panel<PanelGamePlay>()));
}

TEST_F(FlowTest, FinishingTheLastChapterOpensTheWinScreenWithoutALoad) {
    manager->SetLevelCurrent(3);
    StartChapter(3);
    game->NextMapInGame();
    EXPECT_TRUE(Shown(UIManager::Panel<PanelWin>()));
    Seconds(1);
    // Still the same scene a second later, so no load was started behind the win screen.
    EXPECT_EQ(ActiveScene(), "Map3");
    EXPECT_EQ(manager->Level(), 3);
}

TEST_F(FlowTest, ChapterCardsLoadTheirChapterAndThePlayerStandsAtItsSpawnFacingItsYaw) {
    // Jumps ahead, back to the start and on again, so each load has to replace another chapter's
    // player and yaw: 60, 0, then 30 degrees.
    for (int card : {2, 0, 1}) {
        SCOPED_TRACE(card);
        StartChapter(card + 1);
        EXPECT_EQ(ActiveScene(), "Map" + std::to_string(card + 1));
        ASSERT_NE(Player(), nullptr);
        EXPECT_LT(Vector3::Distance(Player()->position(), SpawnAt(card + 1)), 0.2f);
        EXPECT_NEAR(Look()->tempCamTarget.y, SpawnYaw(card + 1), 1e-3f);
        EXPECT_NEAR(Look()->camTarget->transform()->eulerAngles().y, SpawnYaw(card + 1), 1e-3f);
        EXPECT_TRUE(Movement()->isGrounded);
        EXPECT_EQ(engine::FindObjectsOfType<PlayerMovement>().size(), 1u);
    }
}

TEST_F(FlowTest, PlayGameStartsTheSavedChapter) {
    manager->SetLevelCurrent(2);
    game->PlayGame();
    Seconds(2);
    EXPECT_EQ(ActiveScene(), "Map2");
    EXPECT_TRUE(game->MapController());
}

TEST_F(FlowTest, ChangeCamStopsThePlayerAtOnceAndCallsBackAfterTheBlendOnGameTime) {
    StartChapter(1);
    // Held until after the callback, so the player stands still because of ChangeCam and not for
    // want of input.
    int finger = HoldStick({0, 1});
    Frames(5);
    ASSERT_TRUE(Movement()->canMove);
    int called = 0;
    game->ChangeCam(false, 0.5f, [&] { ++called; });
    EXPECT_FALSE(Movement()->canMove);
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 0.5f);
    EXPECT_FALSE(Look()->GetActiveCamPlayer()) << "the scripted camera takes the view";
    Vector3 stoppedAt = Player()->position();
    Frames(1);
    EXPECT_EQ(Player()->position(), stoppedAt);
    // Together with the frame above this must stay under the blend of 0.5 s. The next 0.1 s then
    // takes it past the end.
    Seconds(0.45);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Player()->position(), stoppedAt);
    Seconds(0.1);
    EXPECT_EQ(called, 1);
    Release(finger);

    game->ChangeCam(true, 0.5f, [&] { ++called; });
    EXPECT_TRUE(Movement()->canMove);
    EXPECT_TRUE(Look()->GetActiveCamPlayer());
    // The runtime goes on for two seconds while game time stands still, so a callback timed by the
    // real clock would come too early.
    engine::Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(called, 1) << "paused game time holds the callback";
    engine::Time::SetTimeScale(1);
    Seconds(0.55);
    EXPECT_EQ(called, 2);
}

TEST_F(FlowTest, EndGameFreezesTheMapAndReviveBringsThePlayerBackAtTheCurrentRevivePoint) {
    StartChapter(1);
    // Both rounds use the same loaded map, so the second also shows that a revived game can end
    // and revive again.
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        game->MapController()->SetLocationSpawnRevive(index);
        game->EndGame();
        EXPECT_FALSE(Player()->gameObject()->activeSelf());
        EXPECT_FALSE(game->MapController()->gameObject()->activeSelf());
        Frames(3);
        game->ReviveGame();
        EXPECT_TRUE(Player()->gameObject()->activeSelf());
        EXPECT_TRUE(game->MapController()->gameObject()->activeSelf());
        EXPECT_TRUE(Look()->GetActiveCamPlayer());
        EXPECT_LT(Vector3::Distance(Player()->position(), ReviveAt(index)), 0.01f);
        EXPECT_NEAR(Look()->tempCamTarget.y, 90, 1e-3f);
        // Checked before any frame is stepped, since gravity would change the speed; the frames
        // below then let the player land.
        EXPECT_FLOAT_EQ(Movement()->velocity.y, PlayerMovement::kStartFallSpeed);
        Frames(10);
        EXPECT_TRUE(Movement()->isGrounded);
    }
}

TEST_F(FlowTest, AFreshMapRevivesAtTheFirstRevivePointNotAtTheSpawn) {
    // No revive point has been set, so index 0 applies: x = 10, z = 0, well away from the spawn at
    // x = 0, z = -10.
    StartChapter(2);
    game->EndGame();
    game->ReviveGame();
    EXPECT_LT(Vector3::Distance(Player()->position(), ReviveAt(0)), 0.01f);
}

TEST_F(FlowTest, BrokenMapsLogWhatIsMissingAndLeaveTheGameResponsive) {
    struct Case {
        int chapter;
        const char* logged;
    } cases[] = {
        {kBrokenNoController, "Map4: the scene has no MapController"},
        {kBrokenNoPoints, "Map5: the MapController has no SpawnPlayer point"},
        {9, "Map9: the chapter has no scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Starts from a sound chapter each time, so that the gameplay panel and a player are there
        // before the broken one is chosen.
        StartChapter(1);
        engine::Log::Clear();
        StartChapter(c.chapter);
        EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.logged;
        EXPECT_FALSE(Shown(UIManager::Panel<PanelGamePlay>()));
        EXPECT_TRUE(Shown(UIManager::Panel<PanelHome>())) << "the chapter list, to choose again";
        // Revive and camera switches with nothing to act on must not throw either.
        game->ChangeCam(false, 0, nullptr);
        game->ReviveGame();
        game->EndGame();
        Frames(2);
        // Clears the chapter list, so that seeing it in the next round is that round's own doing.
        UIManager::HideAllPanel();
    }
    StartChapter(2);
    EXPECT_EQ(ActiveScene(), "Map2");
    EXPECT_TRUE(Player());
}

TEST_F(FlowTest, AReviveIndexOutsideTheListNamesTheMapAndRevivesAtTheSpawn) {
    StartChapter(3);
    // Accepted without complaint. The index is judged only at the revive, which is why the log is
    // cleared just before that call.
    game->MapController()->SetLocationSpawnRevive(7);
    game->EndGame();
    engine::Log::Clear();
    game->ReviveGame();
    EXPECT_TRUE(engine::Log::Contains("Map3: revive point 7 is missing (the map has 2)"));
    EXPECT_TRUE(Player()->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(Player()->position(), SpawnAt(3)), 0.01f);
}

TEST_F(FlowTest, LeavingAPlatformDetachesThePlayerWhoStillOutlivesTheNextLoad) {
    StartChapter(1);
    engine::GameObject* platform = engine::GameObject::Create("Platform");
    platform->transform()->SetPosition({3, 0, 3});
    platform->transform()->SetRotation(engine::Quaternion::Euler(0, 40, 0));
    // Keeps the world position while the parent changes. The platform is moved and turned, so a
    // detach that kept the local position instead would shift the player.
    Player()->SetParent(platform->transform(), true);
    Vector3 at = Player()->position();
    game->SetParentDefaultPlayer();
    EXPECT_EQ(Player()->parent(), nullptr);
    EXPECT_EQ(Player()->position(), at);
    // A Ref turns false when its object is destroyed, so it can be asked after the load, when a
    // raw pointer might dangle.
    engine::Ref<engine::GameObject> player(Player()->gameObject());
    // Loaded directly and without a MapController in it, so the check concerns the same player and
    // not a new one.
    engine::SceneManager::LoadScene("Map4");
    Frames(2);
    EXPECT_TRUE(player) << "riding made it part of the map's scene; detached, it survives loads again";
}
