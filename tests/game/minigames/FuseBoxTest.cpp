#include <gtest/gtest.h>

#include "ScenarioRun.h"
#include "app/Pilot.h"
#include "app/Scenario.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/kit/Scale.h"
#include "content/minigames/FuseBox.h"
#include "engine/scene/ObjectPath.h"
#include "game/flow/MapController.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/FuseBox/FuseBox.h"
#include "game/minigames/FuseBox/MiniGameFuseBox.h"
#include "game/minigames/RoomSession.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

using Json = RoomSession::Json;

namespace {
// A room shut by a wall 12 ahead, its door opened by the fuse box on the right (fuse 2 of 3
// is live); the box's hint comes on two steps from the spawn.
void BuildFuseRoom() {
    engine::GameObject* root = engine::GameObject::Create(RoomSession::kMap);
    root->AddComponent<MapController>()->SpawnPlayer = content::kit::Point(
        root->transform(), {.name = "SpawnPlayer", .position = {0, content::kit::kStand, 0}});
    engine::Transform* r = root->transform();
    content::kit::Floor(r, {.name = "Floor", .width = 40, .depth = 40});
    content::kit::Wall(r,
                       {.name = "Wall", .from = {-20, 0, 12}, .to = {20, 0, 12}, .doorways = {{.at = 20}}});
    Door* door = content::items::PlaceDoor(
        r, {.name = "FuseDoor", .position = {0, 0, 12}, .type = Door::TypeDoor::None});
    content::minigames::PlaceFuseBox(
        r, {.position = {6, 0, 8},
            .liveFuse = 1,
            .door = door->door.get(),
            .hint = {.name = Preconsts::SuggestConnectThePowerLinesInTheCorrectOrder,
                     .trigger = {.name = "Suggest Fuses", .center = {0, 2.5f, 2}, .size = {10, 5, 2}}}});
}

class FuseBoxTest : public ::testing::Test {
  protected:
    FuseBoxTest() : room("fuseboxroom", BuildFuseRoom) {}
    FuseBox* Box() { return engine::ObjectPath::Find("Map9/FuseBox/Box")->GetComponent<FuseBox>(); }
    float DoorYaw() {
        return engine::ObjectPath::Find("Map9/FuseDoor/Door")->transform()->localEulerAngles().y;
    }
    RoomSession room;
};
}  // namespace

// Placing the box put it in the map's lists, its hint linked to it, and its one HUD in the
// gameplay HUD, which a second box of the kind shares.
TEST_F(FuseBoxTest, PlacingTheBoxEnlistsItItsHintAndItsKindsOneHud) {
    MapController* map = engine::ObjectPath::Find("Map9")->GetComponent<MapController>();
    ASSERT_EQ(map->lstMiniGameInMap.size(), 1u);
    EXPECT_EQ(map->lstMiniGameInMap[0].get(), Box());
    SuggestInMap* hint = map->FindSuggest(Preconsts::SuggestConnectThePowerLinesInTheCorrectOrder);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->MiniGameInMap.get(), Box());
    EXPECT_EQ(Box()->lstSuggestHide,
              std::vector<std::string>{Preconsts::SuggestConnectThePowerLinesInTheCorrectOrder});
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    ASSERT_NE(hud->FindMiniGameUI<MiniGameFuseBox>(), nullptr);
    const size_t huds = hud->lstMiniGameUI.size();

    FuseBox* second = nullptr;
    room.session->runtime().Build([&] {
        second =
            content::minigames::PlaceFuseBox(map->transform(), {.name = "Second", .position = {-6, 0, 8}});
    });
    EXPECT_EQ(second->idMiniGame, 1) << "the next id free among the boxes";
    EXPECT_EQ(hud->lstMiniGameUI.size(), huds) << "one HUD per kind";
    EXPECT_EQ(map->lstSuggestInMap.size(), 1u) << "a box placed without a hint adds none";
}

// Through its camera and its HUD's buttons: backed out of, lost on a dead fuse, won on the
// live one, after which the door opens and the box can no longer be aimed at.
TEST_F(FuseBoxTest, TheBoxIsBackedOutOfLostAndWonThroughItsHud) {
    std::vector<Json> lines;
    ASSERT_EQ(room.Run(ReadScenarioSteps("fuse-box.json"), lines), 0) << lines.back().dump();
    EXPECT_NEAR(DoorYaw(), 90, 1);
}

// A kind's readings are read by name through the puzzle's path or one above it; a reading the
// kind does not have fails with why, and a reading with no value to hold it to is refused
// before anything runs.
TEST_F(FuseBoxTest, TheBoxsReadingsAreReadByNameAndAnUnknownOneFailsWithWhy) {
    std::vector<Json> lines;
    EXPECT_EQ(room.Run(R"([
        {"expect": {"minigame": "Map9/FuseBox/Box", "reading": "door", "is": 0}},
        {"expect": {"duel": "Map9", "reading": "door", "atLeast": 0}},
        {"expect": {"minigame": "Map9/FuseBox/Box", "reading": "fuses", "is": 3}}
    ])",
                       lines),
              1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["actual"], 0);
    EXPECT_TRUE(lines[1]["ok"]);
    EXPECT_EQ(lines[2]["error"], "Box has no minigame reading \"fuses\"");

    for (const char* bad : {R"({"minigame": "Map9/FuseBox/Box", "reading": "door"})",
                            R"({"minigame": "Map9/FuseBox/Box", "reading": "door", "is": 0, "atLeast": 0})",
                            R"({"minigame": "Map9/FuseBox/Box", "reading": 3, "is": 0})",
                            R"({"duel": "", "reading": "door", "is": 0})"}) {
        std::string error;
        EXPECT_FALSE(app::Scenario::Parse(std::string(R"({"steps": [{"expect": )") + bad + "}]}", error))
            << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// The bought hint seats the live fuse without the box ever being entered.
TEST_F(FuseBoxTest, ABoughtHintWinsTheBox) {
    std::vector<Json> lines;
    ASSERT_EQ(room.Run(ReadScenarioSteps("fuse-box-hint.json"), lines), 0)
        << (lines.empty() ? "" : lines.back().dump());
    EXPECT_TRUE(Box()->isMinigameComplete);
    EXPECT_NEAR(DoorYaw(), 90, 1);
}

// The autoplay plays the box through its kind's solver.
TEST_F(FuseBoxTest, ThePilotPlaysTheBoxThroughItsKindsSolver) {
    content::kit::MapSolution solution;
    solution.Solve({6, content::kit::kStand, 4.5f}, "Map9/FuseBox", content::minigames::kFuseBoxKind, 2.6f)
        .Walk({0, content::kit::kStand, 16});
    const app::Pilot::Result result = app::Pilot(*room.session).Play(solution);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(Box()->isMinigameComplete);
}
