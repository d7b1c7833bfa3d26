/*
 * Plays the balance, the shooting gallery and the basketball duel from start to finish, each in a
 * small room of its own. Room makes the builder that a RoomSession uses, together with a session
 * name and a JSON setting for how often hints come up. Run then takes JSON steps, read from a
 * scenario file, assembled in code or written inline, and returns 0 when they hold; the lines it
 * fills in are printed on failure. Several runs on one session carry on from the same state, which
 * the last test relies on to choose its next steps from the live duel.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/kit/MapKit.h"
#include "content/kit/Scale.h"
#include "content/minigames/ShootCannonFodder.h"
#include "content/minigames/ThrowBasketball.h"
#include "content/minigames/WeightBalance.h"
#include "content/monsters/MonsterKit.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "game/flow/MapController.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/RoomSession.h"
#include "game/minigames/ThrowBasketball/MiniGameThrowBasketball.h"
#include "game/minigames/ThrowBasketball/ThrowBasketball.h"
#include "game/ui/UIManager.h"

using Json = RoomSession::Json;

namespace {
namespace mg = content::minigames;
using Name = CamAttackPlayer::NameMonster;

// A bare room with a monster and one of the duel hall's duels built by `place`.
std::function<void()> Room(const std::function<void(engine::Transform*, MonsterAIBehavior*)>& place) {
    // `place` is captured by copy: the parameter refers to a temporary that is gone by the time
    // the session calls this builder.
    return [place] {
        // The root carries the map name that the step paths, such as Map9/ThrowBasketball, begin
        // with.
        engine::GameObject* root = engine::GameObject::Create(RoomSession::kMap);
        root->AddComponent<MapController>()->SpawnPlayer = content::kit::Point(
            root->transform(), {.name = "SpawnPlayer", .position = {0, content::kit::kStand, 0}});
        content::monsters::WalkableSurface(root);
        content::kit::Floor(root->transform(), {.name = "Floor", .width = 60, .depth = 60});
        const auto monster = content::monsters::PlaceMonster(
            root->transform(),
            {.name = "Opponent", .kind = Name::Quillon, .position = {12, 0, 20}, .yaw = 180});
        // The monster has to exist first, since a duel takes its AI as the opponent. The gallery
        // rooms ignore that argument.
        place(root->transform(), monster.ai);
    };
}

std::string ReadScenario(const std::string& name) {
    std::ifstream in(std::string(SHIVER_SOURCE_DIR) + "/tests/app/scenarios/" + name);
    std::stringstream text;
    text << in.rdbuf();
    // Run takes a bare array of steps, so the rest of the scenario file is dropped and the array
    // is turned back into text.
    return Json::parse(text.str())["steps"].dump();
}

std::string Dump(const std::vector<Json>& lines) {
    std::string out;
    for (const Json& l : lines) out += l.dump() + "\n";
    return out;
}

// No hint window unless the scenario is about one.
constexpr const char* kNoHints = R"({"Time_Show_Suggest": 900})";
// Four seconds between hints lets a scenario buy several of them without a long wait.
constexpr const char* kHints = R"({"Time_Show_Suggest": 4})";
// The hint window's own interval, a few times in a duel's ten turns.
constexpr const char* kHintsAsShipped = R"({"Time_Show_Suggest": 30})";

TEST(DuelScenario, TheBalanceWonOnTheMonstersPopGivesTheChestAndItsKey) {
    RoomSession room(
        "duelbalance", Room([](engine::Transform* r, MonsterAIBehavior* m) {
            mg::PlaceWeightBalance(
                r, {.position = {0, 0, 8}, .monster = m, .keyInside = "IconKeyGreen", .row = {0, 7}});
        }),
        kNoHints);
    std::vector<Json> lines;
    EXPECT_EQ(room.Run(ReadScenario("duel-balance.json"), lines), 0) << Dump(lines);
}

TEST(DuelScenario, ThePlayersPopLosesTheBalanceAndTheMonsterTakesThePlayer) {
    RoomSession room("duelbalancelost", Room([](engine::Transform* r, MonsterAIBehavior* m) {
                         // The row is the reverse of the one in the test above, and no key is
                         // asked for because this run ends in a loss.
                         mg::PlaceWeightBalance(r, {.position = {0, 0, 8}, .monster = m, .row = {7, 0}});
                     }),
                     kNoHints);
    std::vector<Json> lines;
    EXPECT_EQ(room.Run(ReadScenario("duel-balance-lost.json"), lines), 0) << Dump(lines);
}

TEST(DuelScenario, ABombThrowsThePlayerOutOfTheGalleryAndTheScoreStartsAgain) {
    RoomSession room("duelgallerybomb", Room([](engine::Transform* r, MonsterAIBehavior*) {
                         mg::PlaceShootCannonFodder(r, {.position = {0, 0, 6}});
                     }),
                     kNoHints);
    std::vector<Json> lines;
    EXPECT_EQ(room.Run(ReadScenario("duel-gallery-bomb.json"), lines), 0) << Dump(lines);
}

TEST(DuelScenario, FourBoughtHintsWinTheGalleryAndOpenItsSafe) {
    // The gallery is played with no opponent, and the short hint interval brings up the four
    // windows this scenario buys.
    RoomSession room("duelgalleryhint", Room([](engine::Transform* r, MonsterAIBehavior*) {
                         mg::PlaceShootCannonFodder(
                             r, {.position = {0, 0, 6},
                                 .keyInside = "IconKeyBlue",
                                 .hint = {.name = Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs,
                                          .reward = false}});
                     }),
                     kHints);
    std::vector<Json> lines;
    EXPECT_EQ(room.Run(ReadScenario("duel-gallery-hint.json"), lines), 0) << Dump(lines);
}

// Ten weak shots (a tap of SHOOT) against a monster that scores: the duel is lost after the
// tenth turn and the monster takes the player.
TEST(DuelScenario, TenMissedShotsLoseTheBasketballDuelToTheMonster) {
    RoomSession room("duelbasket", Room([](engine::Transform* r, MonsterAIBehavior* m) {
                         mg::PlaceThrowBasketball(r, {.position = {0, 0, 6}, .monster = m});
                     }),
                     kNoHints);
    const std::string duel = "Map9/ThrowBasketball";
    // The opening steps enter the duel through its launcher and check that the count stands at
    // 1/10 before the first throw.
    Json steps = Json::array(
        {Json{{"aim", duel + "/Launcher"}}, Json{{"interact", true}},
         Json{{"until", {{"minigame", duel + "/Launcher"}, {"state", "playing"}}}, {"seconds", 1}},
         Json{{"expect", {{"duel", duel}, {"reading", "turn"}, {"is", "1/10"}}}}});
    // Each pass adds one full turn: wait for the player's go, check the number, tap SHOOT, and
    // wait for the monster's go. The 14 s limit leaves room for the monster's throw from the turn
    // before.
    for (int turn = 1; turn <= 10; ++turn) {
        steps.push_back(
            {{"until", {{"duel", duel}, {"reading", "whose"}, {"is", "Your turn"}}}, {"seconds", 14}});
        steps.push_back(
            {{"expect", {{"duel", duel}, {"reading", "turn"}, {"is", std::to_string(turn) + "/10"}}}});
        steps.push_back({{"advance", 0.3}});  // the gauge settles back before it takes a press
        steps.push_back(
            {{"press", "UI ROOT/PanelGamePlay/MiniGameThrowBasketball/btnShoot"}, {"seconds", 0.1}});
        // Without this wait the next pass would find "Your turn" still showing from the throw just
        // made and check the new number too early.
        steps.push_back(
            {{"until", {{"duel", duel}, {"reading", "whose"}, {"is", "Monster turn"}}}, {"seconds", 6}});
    }
    // The limit covers the monster's last throw as well as the loss that follows it.
    steps.push_back({{"until", {{"active", "UI ROOT/PanelLose"}, {"is", true}}}, {"seconds", 12}});
    steps.push_back({{"expect", {{"duel", duel}, {"reading", "you"}, {"is", 0}}}});
    // How many throws the monster lands is left open; one is enough to beat a player who has none.
    steps.push_back({{"expect", {{"duel", duel}, {"reading", "monster"}, {"atLeast", 1}}}});
    std::vector<Json> lines;
    EXPECT_EQ(room.Run(steps.dump(), lines), 0) << Dump(lines);
}

// The hint window comes up every half minute through the duel, and each one is bought for three
// points while SHOOT is only tapped (a throw that falls short): the ten turns end with the bought
// points ahead, the chest opens with the red key in it, and the world falls at 9.81 again.
TEST(DuelScenario, BoughtHintsWinTheBasketballDuelAndItsChestGivesTheKey) {
    RoomSession room("duelbaskethint", Room([](engine::Transform* r, MonsterAIBehavior* m) {
                         mg::PlaceThrowBasketball(
                             r, {.position = {0, 0, 6},
                                 .monster = m,
                                 .keyInside = "IconKeyRed",
                                 .hint = {.name = Preconsts::SuggestThrowTheBallIntoTheBasket}});
                     }),
                     kHintsAsShipped);
    const std::string path = "Map9/ThrowBasketball";
    std::vector<Json> lines;
    // Entering is a run of its own because the objects looked up below steer the loop that
    // follows.
    ASSERT_EQ(room.Run(R"([{"aim": "Map9/ThrowBasketball/Launcher"}, {"interact": true},
        {"until": {"minigame": "Map9/ThrowBasketball/Launcher", "state": "playing"}, "seconds": 1}])",
                       lines),
              0)
        << Dump(lines);
    auto* duel = engine::ObjectPath::Find(path)->GetComponentInChildren<ThrowBasketball>();
    ASSERT_TRUE(duel && duel->minigameInMap);
    auto* hud = duel->minigameInMap->gameObject()->GetComponent<MiniGameThrowBasketball>();
    const auto* hints = UIManager::Panel<PanelSuggestIngame>();
    int bought = 0, shots = 0;
    // A fixed script would not do, since a hint window can come up at any point of a turn. Each
    // pass looks at the live duel and plays one short piece, and the cap ends the loop if the duel
    // never finishes.
    for (int chunk = 0; chunk < 6000 && duel->State() == MiniGameState::Playing; ++chunk) {
        const SuggestIngame* showing = hints->Showing();
        // The window is dealt with before any shot, and only the basketball hint counts as bought.
        if (showing && showing->SuggestedDisplayPreparation == Preconsts::SuggestThrowTheBallIntoTheBasket) {
            ++bought;
            // Tapped throws score nothing, so the player's points are exactly three for each hint:
            // 12 after the fourth.
            const Json expect = {{"expect", {{"duel", path}, {"reading", "you"}, {"is", 3 * bought}}}};
            // Buys the hint by watching its ad, waits for the window to close and checks that the
            // duel is still on. The text ends in a comma so that the score check can be added as
            // the last step before the closing bracket.
            ASSERT_EQ(room.Run(R"([{"advance": 0.4}, {"tap": "UI ROOT/PanelSuggestIngame/popup/btnRewards"},
                {"until": {"ad": "rewarded"}, "seconds": 5}, {"ad": "watch"},
                {"until": {"active": "UI ROOT/PanelSuggestIngame", "is": false}, "seconds": 5},
                {"expect": {"minigame": "Map9/ThrowBasketball/Launcher", "state": "playing"}}, )" +
                                   expect.dump() + "]",
                               lines),
                      0)
                << "hint " << bought << "\n"
                << Dump(lines);
        } else if (hud->objControlCannon->activeSelf() && !hud->shooting) {
            // This branch needs the controls to be showing and no throw under way, so a turn is
            // counted once.
            ++shots;
            ASSERT_EQ(room.Run(R"([{"advance": 0.3},
                {"press": "UI ROOT/PanelGamePlay/MiniGameThrowBasketball/btnShoot", "seconds": 0.1}])",
                               lines),
                      0)
                << Dump(lines);
        } else {
            // With no hint up and no throw to make, a tenth of a second passes before looking
            // again.
            ASSERT_EQ(room.Run(R"([{"advance": 0.1}])", lines), 0) << Dump(lines);
        }
    }
    // A turn skipped or pressed twice would show here as a count other than ten.
    EXPECT_EQ(shots, 10) << "ten turns and no decisive one";
    EXPECT_GE(bought, 4) << "a hint every half minute of the duel";
    ASSERT_TRUE(duel->isMinigameComplete) << Dump(lines);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -9.81f);
    // Waits for the mini-game to finish, walks to the chest and takes the key; the strip must then
    // hold one red key and nothing else.
    EXPECT_EQ(
        room.Run(
            R"([{"until": {"minigame": "Map9/ThrowBasketball/Launcher", "state": "finished"}, "seconds": 2},
        {"advance": 2.5}, {"walk": [-2.9, 2.5, 7.5], "within": 0.3}, {"aim": "Map9/ThrowBasketball/Chest/Key"},
        {"interact": true}, {"advance": 1}, {"expect": {"strip": [["IconKeyRed", 1]]}}])",
            lines),
        0)
        << Dump(lines);
}

}  // namespace
