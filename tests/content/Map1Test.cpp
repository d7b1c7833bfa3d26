/*
 * Plays chapter 1 through touch input alone, using a walker written in the fixture. The
 * constructor prepares a save, starts the session and steps frames until the joystick can be
 * touched. Play then turns the camera toward each waypoint, holds the stick forward until the
 * player is near, and lifts the finger to wait for moving objects. The tests share that walker to
 * cross the pit and to reach a checkpoint before a capture, and they also check the chapter list
 * and the spawn points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ShiverProcess.h"
#include "app/Session.h"
#include "content/kit/MapSolution.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/MapController.h"
#include "game/player/CamPlayer.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/PanelLose.h"
#include "game/ui/UIManager.h"

using content::kit::MapSolution;
using engine::Vector2;
using engine::Vector3;

namespace {
// The game as the app runs it, for a player past the tutorial, with chapter 1 loaded.
class Map1Test : public ::testing::Test {
protected:
    Map1Test() : dir("map1") {
        engine::Log::SetEcho(false);
        // Stored and closed first, so the session starts from a save that has the tutorial behind
        // it.
        engine::Preferences::Open((dir.path / "data").string());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = (dir.path / "data").string();
        session = std::make_unique<app::Session>(options, false);
        // The loading screen, the curtain and the first start's app-open ad (which closes
        // itself in a headless run) all go before the stick takes a thumb.
        for (int i = 0; i < 60 * 30 && !StickFree(); ++i) {
            session->Frame();
            if (!game && GameController::isInitialized()) game = GameController::Instance();
        }
        EXPECT_TRUE(StickFree()) << "chapter 1 never came up";
    }
    // Asks the event system what a touch at the stick's centre would hit. Anything drawn over it,
    // such as a curtain, takes the hit instead, so true means that input will really arrive. The
    // null checks come first because this is called while the game is still loading.
    bool StickFree() const {
        engine::FloatingJoystick* stick = PlayerHud::Joystick();
        if (!game || !game->PlayerMovement || !stick) return false;
        Vector2 at = static_cast<engine::RectTransform*>(stick->transform())->WorldCenter();
        return engine::EventSystem::Current().Raycast(at) == stick->gameObject();
    }
    engine::Transform* Player() const { return game->PlayerMovement->transform(); }
    // The panel may not exist yet, which counts as not lost.
    bool Lost() const {
        auto* lose = UIManager::Panel<PanelLose>();
        return lose && lose->gameObject()->activeInHierarchy();
    }
    // Distance on the ground with height left out: (3, 1, 4) and (0, 9, 0) are 5 apart. Play
    // checks height separately.
    static float Flat(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, 0, a.z - b.z).magnitude(); }

    // Follows the solution as a player would: turn to the next waypoint, push the stick
    // forward, let go to wait. Returns the index of the waypoint it could not reach.
    size_t Play(const MapSolution& solution) {
        engine::ScriptedInput& script = engine::Input::scripted();
        engine::FloatingJoystick* stick = PlayerHud::Joystick();
        auto* area = static_cast<engine::RectTransform*>(stick->transform());
        const Vector2 at = area->WorldCenter();
        // Half the background's width, scaled to world size, is how far the thumb must move for a
        // full push.
        const float radius = stick->background->rect().size().x * 0.5f * stick->background->lossyScale().x;
        int finger = -1;
        // Lifts the finger if it is down. Setting it to -1 makes a second call harmless and tells
        // the walking loop to touch down anew.
        auto let = [&] {
            if (finger >= 0) script.TouchUp(finger);
            finger = -1;
        };
        for (size_t i = 0; i < solution.waypoints.size(); ++i) {
            const MapSolution::Waypoint& w = solution.waypoints[i];
            // Waiting and walking share this count, so one waypoint may take 1200 frames in all
            // before it is given up.
            int frames = 0;
            if (!w.waitFor.empty()) {
                // The stick is released before waiting, or the player would keep walking, for
                // instance into the pit before the platform has come.
                let();
                engine::GameObject* thing = engine::ObjectPath::Find(w.waitFor);
                if (!thing) return i;
                // Waits until the object is within waitWithin of waitNear, measured in all three
                // dimensions.
                while (Vector3::Distance(thing->transform()->position(), w.waitNear) > w.waitWithin) {
                    session->Frame();
                    if (++frames > 60 * 20 || Lost()) return i;
                }
            }
            while (Flat(Player()->position(), w.position) > w.within) {
                Vector3 to = w.position - Player()->position();
                // The angle is measured from +z toward +x: a target straight along +z gives 0
                // degrees, one along +x gives 90.
                float yaw = std::atan2(to.x, to.z) * 180 / 3.14159265f;
                // Turned again each frame, so the course is corrected as the player moves or is
                // carried by a platform.
                game->CamPlayer->SetRotCamPlayer({0, yaw}, engine::Quaternion::Euler(0, yaw, 0));
                if (finger < 0) {
                    finger = script.TouchDown(at);
                    // The touch gets a frame of its own before it moves, so the stick sees a press
                    // first and then a drag.
                    session->Frame();
                    script.TouchMove(finger, at + Vector2(0, radius));
                }
                session->Frame();
                if (++frames > 60 * 20 || Lost()) return i;
            }
            let();
            // One frame lets the release take effect before the height is read or the next
            // waypoint begins.
            session->Frame();
            // Being near on the ground plan is not enough: a player who fell into the pit can be
            // right below the waypoint. More than 0.3 units of height difference counts as not
            // reached.
            if (std::fabs(Player()->position().y - w.position.y) > 0.3f) return i;
        }
        return solution.waypoints.size();
    }

    ScratchDir dir;
    std::unique_ptr<app::Session> session;
    GameController* game = nullptr;
};
}  // namespace

TEST_F(Map1Test, EveryBuiltChapterIsCountedAndShipsItsSolution) {
    EXPECT_EQ(GameManager::Instance()->MapMax, content::kChapterCount);
    // Chapter names run from Map1 up to the count, and each must have both a scene and a non-empty
    // solution.
    for (int n = 1; n <= content::kChapterCount; ++n) {
        const std::string name = "Map" + std::to_string(n);
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::SceneManager::IsRegistered(name));
        auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName(name));
        ASSERT_TRUE(solution);
        EXPECT_FALSE(solution->waypoints.empty());
    }
    EXPECT_FALSE(engine::SceneManager::IsRegistered("Map" + std::to_string(content::kChapterCount + 1)));
}

TEST_F(Map1Test, TheSpawnAndEveryRevivePointStandOnTheFloor) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Map1");
    MapController* map = game->MapController.get();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->spawnRevivePlayer.size(), 2u);
    std::vector<engine::Transform*> points{map->SpawnPlayer.get()};
    // The order puts the start point first, and the trace names the point that fails.
    for (auto& p : map->spawnRevivePlayer) points.push_back(p.get());
    for (engine::Transform* p : points) {
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(p->gameObject()->name);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(p->position(), Vector3::down(), hit, 3,
                                             engine::LayerMask::GetMask("Default")));
        EXPECT_NEAR(hit.distance, 1.1f, 0.05f) << "a standing player's height above the floor";
        EXPECT_NEAR(p->eulerAngles().x, 0, 1e-3f) << "a point with pitch would tilt the view";
    }
}

TEST_F(Map1Test, TheSolutionCrossesThePitOnThePlatformPastBothCheckpoints) {
    auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName("Map1"));
    ASSERT_TRUE(solution);
    size_t reached = Play(*solution);
    // On failure the index of the missed waypoint and the player's position are printed, which
    // shows where the walk got stuck.
    EXPECT_EQ(reached, solution->waypoints.size()) << "stuck before waypoint " << reached << ", at "
                                                   << Player()->position().x << " " << Player()->position().y
                                                   << " " << Player()->position().z;
    EXPECT_FALSE(Lost());
    EXPECT_EQ(game->MapController->locationSpawnRevive, 1);
    // While riding, the player would be parented to the platform; no parent means the ride was
    // left properly.
    EXPECT_EQ(Player()->parent(), nullptr) << "off the platform again";
    EXPECT_TRUE(game->PlayerMovement->isGrounded);
}

TEST_F(Map1Test, ACaptureAfterTheSecondCheckpointRevivesOnTheLanding) {
    auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName("Map1"));
    // Worked on as a copy, so cutting the list short leaves the loaded solution whole.
    MapSolution upStairs = *solution;
    // Keeps waypoints 0, 1 and 2. Play returns the list's size on success, so 3 means that all of
    // them were reached.
    upStairs.waypoints.resize(3);
    ASSERT_EQ(Play(upStairs), 3u);
    // The capture and the revive are called directly, so no monster has to catch the player.
    game->EndGame();
    game->ReviveGame();
    session->Advance(0.5);
    EXPECT_LT(Vector3::Distance(Player()->position(), game->MapController->spawnRevivePlayer[1]->position()), 0.2f);
    EXPECT_TRUE(game->PlayerMovement->isGrounded);
}
