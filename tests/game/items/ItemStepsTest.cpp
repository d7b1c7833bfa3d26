/*
 * Runs JSON scenario steps against a small built room and checks the exit code and the lines they
 * report. BuildKeyRoom lays out the room, the fixture hands it to a RoomSession, and Run plays a
 * list of steps there: 0 means that all of them held, 1 that one failed. The last test needs no
 * room, since it only parses steps and expects malformed ones to be refused.
 */
#include <gtest/gtest.h>

#include "ShiverProcess.h"
#include "app/Scenario.h"
#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/kit/Scale.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/minigames/RoomSession.h"

using Json = app::Scenario::Json;
namespace items = content::items;

namespace {
// The root object takes this name, and the paths in the steps spell it out as Map9, so the two
// must agree.
constexpr const char* kMap = RoomSession::kMap;

// A room: the player starts facing a key door 8 m ahead; a gold key lies on a table to the
// right.
void BuildKeyRoom() {
    engine::GameObject* root = engine::GameObject::Create(kMap);
    auto* map = root->AddComponent<MapController>();
    engine::Transform* r = root->transform();
    const engine::Color stone = engine::Color::gray();
    content::kit::Floor(r, {.name = "Floor", .width = 30, .depth = 30, .color = stone});
    // The two walls stop at x = -0.9 and x = 0.9, leaving a gap 1.8 m wide in which the door
    // stands.
    content::kit::Wall(
        r, {.name = "WallLeft", .from = {-5, 0, 8}, .to = {-0.9f, 0, 8}, .height = 4, .color = stone});
    content::kit::Wall(
        r, {.name = "WallRight", .from = {0.9f, 0, 8}, .to = {5, 0, 8}, .height = 4, .color = stone});
    content::kit::Block(r,
                        {.name = "Table", .center = {2.5f, 0.4f, 4}, .size = {1, 0.8f, 1}, .color = stone});
    // The table is 0.8 high and stands on the floor, so at 0.95 the key lies just above its top.
    items::PlaceKey(r, {.name = "Key", .position = {2.5f, 0.95f, 4}, .icon = items::kKeyGold});
    items::PlaceDoor(r, {.name = "KeyDoor", .position = {0, 0, 8}, .keyIcon = items::kKeyGold});
    map->SpawnPlayer =
        content::kit::Point(r, {.name = "SpawnPlayer", .position = {0, content::kit::kStand, 0}});
}

// The key room for a player who has not done the tutorial: the steps need no more.
class ItemStepsTest : public ::testing::Test {
  protected:
    ItemStepsTest() : room("itemsteps", BuildKeyRoom, "", false) {}
    int Run(const std::string& steps, std::vector<Json>& lines) { return room.Run(steps, lines); }

    RoomSession room;
};
}  // namespace

TEST_F(ItemStepsTest, AimInteractAndTheExpectationsPlayAKeyIntoItsDoor) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), kMap);
    std::vector<Json> lines;
    // The door is selected before any aim step because the player spawns facing it. The key has to
    // be taken first, since the second interact spends it on the door and leaves the strip empty;
    // after two more seconds nothing is selected any longer.
    int code = Run(R"([
        {"expect": {"selected": "Map9/KeyDoor/Door"}},
        {"aim": "Map9/Key"},
        {"expect": {"selected": "Map9/Key"}},
        {"interact": true},
        {"expect": {"strip": [["IconKeyGold", 1]]}},
        {"aim": "Map9/KeyDoor/Door"},
        {"advance": 0.5},
        {"interact": true},
        {"expect": {"strip": []}},
        {"advance": 2},
        {"expect": {"selected": "none"}}
    ])",
                   lines);
    ASSERT_EQ(code, 0) << lines.back().dump();
    // One line comes back per step, so lines[2] belongs to the third step. It reports the bare
    // object name although the step asked with a full path.
    EXPECT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[2]["actual"], "Key");
}

TEST_F(ItemStepsTest, AFailedExpectationPrintsWhatWasFound) {
    std::vector<Json> lines;
    EXPECT_EQ(Run(R"([{"expect": {"strip": [["IconKeyGold", 2]]}}])", lines), 1);
    // Nothing has been picked up, so the strip is reported as an empty array.
    EXPECT_EQ(lines.back()["actual"], Json::array());
    lines.clear();
    EXPECT_EQ(Run(R"([{"expect": {"selected": "Map9/Key"}}])", lines), 1);
    // No step has aimed yet, so the player still looks at the door.
    EXPECT_EQ(lines.back()["actual"], "Door");
    lines.clear();
    // Aiming twice at the same object must leave it selected. If the second aim cleared the
    // selection, "none" would match and the run would not fail.
    EXPECT_EQ(Run(R"([{"aim": "Map9/Key"}, {"aim": "Map9/Key"}, {"expect": {"selected": "none"}}])", lines),
              1);
}

TEST_F(ItemStepsTest, InteractWithNothingAimedFailsTheStep) {
    std::vector<Json> lines;
    // Aiming at the floor leaves nothing selected, so it is the interact step that fails, with its
    // reason in the last line.
    EXPECT_EQ(Run(R"([{"aim": "Map9/Floor"}, {"interact": true}])", lines), 1);
    EXPECT_NE(lines.back()["error"].get<std::string>().find("nothing is aimed at"), std::string::npos);
}

TEST(ItemStepsParse, MalformedItemStepsAreRefusedBeforeAnythingRuns) {
    // Wrong types, an empty path, a count of zero and a strip entry without its count.
    const char* steps[] = {
        R"({"interact": 1})",
        R"({"aim": ""})",
        R"({"aim": 3})",
        R"({"expect": {"selected": 7}})",
        R"({"expect": {"strip": "IconKeyGold"}})",
        R"({"expect": {"strip": [["IconKeyGold", 0]]}})",
        R"({"expect": {"strip": [["IconKeyGold"]]}})",
    };
    for (const char* step : steps) {
        std::string error;
        // Each step is wrapped as the only entry of a list, which is why the error must name step
        // 0.
        EXPECT_FALSE(app::Scenario::Parse(std::string(R"({"steps": [)") + step + "]}", error)) << step;
        EXPECT_NE(error.find("step 0"), std::string::npos) << error;
    }
}
