/*
 * Runs the game headless from the first chapter and checks that the chapters are registered with
 * solutions, that spawn and revive points sit at standing height, and that the first chapter can
 * be played through to the second. The fixture saves a player profile, builds the session on that
 * folder and waits for the chapter before it takes the GameController. The tests then drive the
 * player with a Pilot or call the controller directly, and read the outcome from the scene and the
 * managers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ShiverProcess.h"
#include "app/Pilot.h"
#include "app/Session.h"
#include "content/kit/MapSolution.h"
#include "content/kit/Scale.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/player/PlayerMovement.h"

using content::kit::MapSolution;
using engine::Vector2;
using engine::Vector3;

namespace {
// The game as the app runs it, for a player past the tutorial, with chapter 1 loaded.
class ChaptersTest : public ::testing::Test {
  protected:
    // The profile is written and closed before the session is built on the same folder. No chapter
    // progress is saved with it, so the tests begin in Map1.
    ChaptersTest() : dir("map1") {
        engine::Log::SetEcho(false);
        engine::Preferences::Open((dir.path / "data").string());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = (dir.path / "data").string();
        session = std::make_unique<app::Session>(options, false);
        // The loading screen, the curtain and the first start's app-open ad (which closes
        // itself in a headless run) all go before the stick takes a thumb.
        std::string error;
        EXPECT_TRUE(app::Pilot(*session).WaitForChapter(30, error)) << "chapter 1 never came up: " << error;
        // Fetched only after the wait, once the chapter's controller has had its chance to appear.
        game = GameController::Instance();
    }
    // Looked up through the controller at each call, so no transform is kept across a scene
    // change.
    engine::Transform* Player() const { return game->PlayerMovement()->transform(); }

    // Outlives the session, which is declared after it and so destroyed first.
    ScratchDir dir;
    std::unique_ptr<app::Session> session;
    GameController* game = nullptr;
};
}  // namespace

TEST_F(ChaptersTest, EveryBuiltChapterIsCountedAndShipsItsSolution) {
    EXPECT_EQ(GameManager::Instance()->MapMax, content::kChapterCount);
    for (int n = 1; n <= content::kChapterCount; ++n) {
        const std::string name = "Map" + std::to_string(n);
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::SceneManager::IsRegistered(name));
        auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName(name));
        ASSERT_TRUE(solution);
        EXPECT_FALSE(solution->waypoints.empty());
    }
    // The number after the last must be unregistered, so a chapter added without raising
    // kChapterCount fails here.
    EXPECT_FALSE(engine::SceneManager::IsRegistered("Map" + std::to_string(content::kChapterCount + 1)));
}

TEST_F(ChaptersTest, TheSpawnAndEveryRevivePointStandOnTheFloor) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Map1");
    MapController* map = game->MapController();
    ASSERT_NE(map, nullptr);
    // Exactly two revive points: the capture test below indexes the second one directly.
    ASSERT_EQ(map->spawnRevivePlayer.size(), 2u);
    std::vector<engine::Transform*> points{map->SpawnPlayer.get()};
    for (auto& p : map->spawnRevivePlayer) points.push_back(p.get());
    for (engine::Transform* p : points) {
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(p->gameObject()->name);
        engine::RaycastHit hit;
        // The ray is twice the standing height, so a point somewhat too high still hits the floor
        // and fails on its measured distance rather than as a plain miss.
        ASSERT_TRUE(engine::Physics::Raycast(p->position(), Vector3::down(), hit, 2 * content::kit::kStand,
                                             engine::LayerMask::GetMask("Default")));
        EXPECT_NEAR(hit.distance, content::kit::kStand, 0.05f)
            << "a standing player's height above the floor";
        EXPECT_NEAR(p->eulerAngles().x, 0, 1e-3f) << "a point with pitch would tilt the view";
    }
}

TEST_F(ChaptersTest, TheFirstChaptersSolutionLeadsThroughBothKeyDoorsAndOutToTheSecond) {
    auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName("Map1"));
    ASSERT_TRUE(solution);
    app::Pilot pilot(*session);
    // The final waypoint is held back because playing it leaves for the second chapter. Stopping
    // short of it lets the keys, the revive point and the player's parent be checked while Map1 is
    // still loaded.
    const size_t last = solution->waypoints.size() - 1;
    app::Pilot::Result r = pilot.Play(*solution, 0, last);
    ASSERT_TRUE(r.ok) << "step " << r.step << ": " << r.error;
    EXPECT_EQ(game->MapController()->locationSpawnRevive, 1);
    EXPECT_EQ(Player()->parent(), nullptr) << "off the platform again";
    EXPECT_EQ(engine::ObjectPath::Find("Map1/GoldKey"), nullptr);
    EXPECT_EQ(engine::ObjectPath::Find("Map1/LedgeDrawers/Drawer 0/Key"), nullptr) << "the chest's key, used";
    EXPECT_EQ(engine::ObjectPath::Find("Map1/LedgeChest/Key"), nullptr) << "the silver key, used";

    r = pilot.Play(*solution, last);
    ASSERT_TRUE(r.ok) << r.error;
    std::string error;
    EXPECT_TRUE(pilot.WaitForChapter(30, error)) << error;
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Map2");
    EXPECT_EQ(GameManager::Instance()->Level(), 2);
}

TEST_F(ChaptersTest, ACaptureAfterTheSecondCheckpointRevivesOnTheCellarsNearLedge) {
    auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName("Map1"));
    app::Pilot pilot(*session);
    // Through the gold door, over the fallen beam and into the platform's lane.
    app::Pilot::Result r = pilot.Play(*solution, 0, 10);
    ASSERT_TRUE(r.ok) << r.error;
    // The checkpoint has to be reached before the capture, since the revive below is compared with
    // the point at this same index.
    EXPECT_EQ(game->MapController()->locationSpawnRevive, 1);
    game->EndGame();
    game->ReviveGame();
    // Half a second of play lets the revived player settle before position and grounding are read.
    session->Advance(0.5);
    EXPECT_LT(
        Vector3::Distance(Player()->position(), game->MapController()->spawnRevivePlayer[1]->position()),
        0.2f);
    EXPECT_TRUE(game->PlayerMovement()->isGrounded);
}

TEST_F(ChaptersTest, CrossingTheFirstChaptersHallTakesSeveralSecondsOfWalking) {
    app::Pilot pilot(*session);
    MapSolution::Waypoint end;
    // Only z differs from the middle of the hall: x is 0 and y is the standing height above a
    // floor at 0.
    end.position = {0, content::kit::kStand, 58};
    const Vector3 from = Player()->position();
    const double start = engine::Time::time();
    std::string error;
    ASSERT_TRUE(pilot.WalkTo(end, error)) << error;
    const double seconds = engine::Time::time() - start;
    EXPECT_GT(Vector3::Distance(from, Player()->position()), 50);
    // At 15 units a second, 3.5 seconds covers 52.5 units and 6 seconds covers 90. The lower bound
    // catches a player who moves too fast, the upper one a player who is slowed or held up on the
    // way.
    EXPECT_GT(seconds, 3.5) << "at the fixed 15 units a second";
    EXPECT_LT(seconds, 6);
}
