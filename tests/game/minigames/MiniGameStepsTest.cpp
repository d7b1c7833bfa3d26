/*
 * Runs scripted steps, written as JSON, against a small built room and checks both what they do
 * and what they report on failure. RoomSession builds the room with BuildPuzzleRoom(), and Run()
 * plays a script, returns its exit code and collects its output lines. The first test plays a
 * whole entry into a puzzle, the second reads the values found by failed expectations, and the
 * last needs no room because bad steps are refused while parsing.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Scenario.h"
#include "app/Session.h"
#include "content/kit/MapKit.h"
#include "content/kit/Scale.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "game/data/GameManager.h"
#include "game/minigames/RoomSession.h"
#include "game/minigames/TestPuzzle.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

using Json = RoomSession::Json;

namespace {
// A room: a puzzle 8 ahead of the player, a floor tile to the right, a sign above the tile.
void BuildPuzzleRoom() {
    // The scripts spell their paths from this root, as in "Map9/Tile", so renaming an object here
    // breaks the steps that look for it.
    engine::GameObject* root = engine::GameObject::Create(RoomSession::kMap);
    auto* map = root->AddComponent<MapController>();
    engine::Transform* r = root->transform();
    content::kit::Floor(r, {.name = "Floor", .width = 40, .depth = 40});
    map->SpawnPlayer =
        content::kit::Point(r, {.name = "SpawnPlayer", .position = {0, content::kit::kStand, 0}});
    // The tile covers 4.5 to 7.5 in x and z with its top at 0.1. The player spawns at the origin
    // and so does not stand on it until told to.
    content::kit::Block(r, {.name = "Tile", .center = {6, 0.05f, 6}, .size = {3, 0.1f, 3}});
    engine::GameObject* sign = engine::GameObject::Create("Sign", r);
    sign->transform()->SetPosition({6, 5, 8});
    sign->AddComponent<engine::TextLabel>()->text = "RED";

    engine::GameObject* go = engine::GameObject::Create("Puzzle", r);
    go->tag = "Items";
    // At eye height the puzzle is level with the player's view once the script has walked up to
    // it.
    go->transform()->SetPosition({0, content::kit::kEyeHeight, 8});
    // Added before the puzzle, whose creation hook takes the box from its own object.
    go->AddComponent<engine::BoxCollider>()->size = {2, 2, 1};
    auto* puzzle = go->AddComponent<TestPuzzle>();
    puzzle->typeItem = TypeItem::Interact;
    puzzle->idMiniGame = 3;
    engine::GameObject* cam = engine::GameObject::Create("Cam", go->transform());
    cam->transform()->SetLocalPosition({0, 1, -3});
    cam->AddComponent<engine::VirtualCamera>();
    cam->SetActive(false);
    puzzle->cam = cam;
    // The puzzle is listed with the map, just as MiniGameFixture.h does for the puzzles it places.
    map->lstMiniGameInMap.push_back(puzzle);
}

class MiniGameStepsTest : public ::testing::Test {
  protected:
    MiniGameStepsTest() : room("minigamesteps", BuildPuzzleRoom) {}

    // The HUD the puzzle looks up, as a map holding such puzzles lists it.
    void AddPuzzleHud() {
        // The panel belongs to the running session, so this can be called only once the room is
        // up. A test that enters the puzzle needs it, while one that just reads the state does
        // not.
        PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
        engine::Runtime::Current().Build([&] {
            engine::GameObject* ui = engine::GameObject::Create("TestPuzzleUI", hud->transform());
            hud->lstMiniGameUI.push_back(ui->AddComponent<TestPuzzleUI>());
            ui->SetActive(false);
        });
    }
    int Run(const std::string& steps, std::vector<Json>& lines) { return room.Run(steps, lines); }

    RoomSession room;
};
}  // namespace

TEST_F(MiniGameStepsTest, StandReadTheSignAndFollowAPuzzleThroughItsRound) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), RoomSession::kMap);
    AddPuzzleHud();
    std::vector<Json> lines;
    int code = Run(R"([
        {"stand": "Map9/Tile"},
        {"expect": {"standing": "Map9/Tile"}},
        {"expect": {"label": "Map9/Sign", "text": "RED"}},
        {"expect": {"minigame": "Map9/Puzzle", "state": "available"}},
        {"walk": [0, 2.5, 2]},
        {"aim": "Map9/Puzzle"},
        {"interact": true},
        {"expect": {"minigame": "Map9/Puzzle", "state": "entering"}},
        {"until": {"minigame": "Map9/Puzzle", "state": "playing"}, "seconds": 1}
    ])",
                   lines);
    ASSERT_EQ(code, 0) << lines.back().dump();
    // The script allows up to 1 s, but the entry blend takes half a second, so a longer wait than
    // 0.6 s means the blend has slowed down.
    EXPECT_LT(lines.back()["waited"].get<double>(), 0.6);
}

TEST_F(MiniGameStepsTest, FailedExpectationsSayWhatTheyFound) {
    std::vector<Json> lines;
    // A failed expectation gives exit code 1, and the last line carries the value found under
    // "actual".
    EXPECT_EQ(Run(R"([{"expect": {"label": "Map9/Sign", "text": "BLUE"}}])", lines), 1);
    EXPECT_EQ(lines.back()["actual"], "RED");
    EXPECT_EQ(Run(R"([{"expect": {"minigame": "Map9/Puzzle", "state": "playing"}}])", lines), 1);
    EXPECT_EQ(lines.back()["actual"], "available");
    EXPECT_EQ(Run(R"([{"expect": {"standing": "Map9/Tile"}}])", lines), 1);
    // The floor exists but holds no puzzle, so there is no state to report and the line carries an
    // "error" text instead of "actual".
    EXPECT_EQ(Run(R"([{"expect": {"minigame": "Map9/Floor", "state": "playing"}}])", lines), 1);
    EXPECT_NE(lines.back()["error"].get<std::string>().find("no mini-game"), std::string::npos);
}

TEST(MiniGameStepsParse, MalformedStepsAreRefusedBeforeAnythingRuns) {
    const char* steps[] = {
        R"({"stand": ""})",
        R"({"stand": 4})",
        R"({"expect": {"minigame": "Map9/Puzzle", "state": "won"}})",
        R"({"expect": {"minigame": "Map9/Puzzle"}})",
        R"({"expect": {"label": "Map9/Sign"}})",
        R"({"expect": {"label": "", "text": "RED"}})",
    };
    // Each bad step is wrapped alone in a scenario, so the error has to point at index 0. The
    // cases cover empty and wrongly typed paths, an unknown state, and a missing state or text.
    for (const char* step : steps) {
        std::string error;
        EXPECT_FALSE(app::Scenario::Parse(std::string(R"({"steps": [)") + step + "]}", error)) << step;
        EXPECT_NE(error.find("step 0"), std::string::npos) << error;
    }
}
