/*
 * Plays a number lock in a full room, from the aimed button to the turned door. BuildLockRoom()
 * places the door, the lock that refers to it and the clues that refer to the lock, in that order.
 * One test scripts a wrong code and then the right one with Presses(), and the other leaves the
 * reading and typing to the pilot. Both end by checking the door's yaw.
 */
#include <gtest/gtest.h>

#include "app/Pilot.h"
#include "content/items/ItemTemplates.h"
#include "content/items/LockTemplates.h"
#include "content/kit/MapKit.h"
#include "content/kit/Scale.h"
#include "engine/scene/ObjectPath.h"
#include "game/flow/MapController.h"
#include "game/minigames/LockPassword.h"
#include "game/minigames/RoomSession.h"

using Json = RoomSession::Json;
namespace items = content::items;

namespace {
// A room: a closed door 10 ahead, the number lock on the wall to its right, and the code's
// four clues on the left wall.
void BuildLockRoom() {
    engine::GameObject* root = engine::GameObject::Create(RoomSession::kMap);
    auto* map = root->AddComponent<MapController>();
    engine::Transform* r = root->transform();
    content::kit::Floor(r, {.name = "Floor", .width = 40, .depth = 40});
    map->SpawnPlayer =
        content::kit::Point(r, {.name = "SpawnPlayer", .position = {0, content::kit::kStand, 0}});
    Door* door =
        items::PlaceDoor(r, {.name = "LockDoor", .position = {0, 0, 10}, .type = Door::TypeDoor::None});
    LockPassword* lock = items::PlaceNumberLock(
        r, {.name = "NumberLock", .position = {5, 0, 9.6f}, .code = "7315", .door = door->transform()});
    // The clues stand along the left wall at z = 2, 4, 6 and 8. Their index follows the code, so
    // "Clue 2" shows the third digit of 7315, which is 1.
    for (int i = 0; i < 4; ++i)
        items::PlaceClue(r, lock,
                         {.name = "Clue " + std::to_string(i),
                          .position = {-8, 4, 2.0f + 2 * static_cast<float>(i)},
                          .yaw = -90});
}

class NumberLockRoomTest : public ::testing::Test {
  protected:
    NumberLockRoomTest() : room("numberlockroom", BuildLockRoom) {}
    // Looks the lock up by path on each call, so no pointer is kept from the time the room was
    // built.
    LockPassword* Lock() { return engine::ObjectPath::Find("Map9/NumberLock")->GetComponent<LockPassword>(); }
    float DoorYaw() {
        return engine::ObjectPath::Find("Map9/LockDoor/Door")->transform()->localEulerAngles().y;
    }
    RoomSession room;
};
}  // namespace

// Each digit aimed at and pressed through the interact button, half a second apart, then a
// tenth of a second past the verdict's half second.
std::string Presses(const std::string& code) {
    std::string steps;
    // A press counts at most once per 0.5 s, so the pause after each digit keeps the next one from
    // being dropped.
    for (char d : code)
        steps += std::string(R"({"aim": "Map9/NumberLock/Keypad/Button )") + d +
                 R"("}, {"interact": true}, {"advance": 0.5},)";
    // Ends with a comma, so the caller must add another step. The last digit's 0.5 s plus this 0.1
    // s gives 0.6 s, just past the verdict.
    return steps + R"({"advance": 0.1},)";
}

TEST_F(NumberLockRoomTest, AWrongCodeThenTheRightOneThroughTheKeypadTurnsTheDoor) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), RoomSession::kMap);
    // Left open on purpose: each use adds the quoted text and the closing brace, which lets one
    // prefix serve both "expect" and "until".
    const std::string display = R"({"label": "Map9/NumberLock/Display", "text": )";
    std::vector<Json> lines;
    // After "WRONG" about 0.9 s of the pause remains, well within the 1.5 s limit. After "PASS"
    // the 3 s advance covers what is left of the 0.5 s before opening and the 2.5 s turn.
    const int code = room.Run(
        "[" + std::string(R"({"walk": [5, 2.5, 5]}, {"expect": )") + display + R"("----"}},)" +
            R"({"expect": {"label": "Map9/Clue 2", "text": "1"}},)" + Presses("7316") + R"({"expect": )" +
            display + R"("WRONG"}},)" + R"({"until": )" + display + R"("----"}, "seconds": 1.5},)" +
            Presses("7315") + R"({"expect": )" + display + R"("PASS"}}, {"advance": 3}])",
        lines);
    ASSERT_EQ(code, 0) << lines.back().dump();
    EXPECT_NEAR(DoorYaw(), 270, 1) << "the door turned to -90";
}

TEST_F(NumberLockRoomTest, ThePilotReadsTheCluesAndEntersTheCodeOnTheKeypad) {
    content::kit::MapSolution solution;
    // From "PASS" the lock opens in 0.5 s and the door turns for 2.5 s.
    solution.Solve({5, content::kit::kStand, 5}, "Map9/NumberLock", items::kNumberLockKind, 3.1f);
    app::Pilot pilot(*room.session);
    const app::Pilot::Result result = pilot.Play(solution);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(Lock()->Solved());
    EXPECT_EQ(Lock()->textMeshCode->text, "PASS");
    EXPECT_NEAR(DoorYaw(), 270, 1);
}
