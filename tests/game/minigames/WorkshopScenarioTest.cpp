#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioRun.h"
#include "app/Pilot.h"
#include "content/items/ItemIcons.h"
#include "content/kit/MapKit.h"
#include "content/kit/MapSolution.h"
#include "content/kit/Scale.h"
#include "content/minigames/PivotTable.h"
#include "content/minigames/SmashPaper.h"
#include "content/monsters/MonsterKit.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "game/flow/MapController.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/RoomSession.h"
#include "game/minigames/SmashPaper/MinigameSmashPaper.h"
#include "game/minigames/SmashPaper/SmashPaper.h"

using Json = RoomSession::Json;

namespace {
namespace mg = content::minigames;
using Name = CamAttackPlayer::NameMonster;
using engine::Vector3;

constexpr float kY = content::kit::kStand;
// The table stands ahead of the spawn, the paper duel to its right.
constexpr Vector3 kTable{0, 0, 10};
constexpr Vector3 kDuel{30, 0, 6};

// A bare room with the workshop's rings table and its paper duel, the duel's monster across
// its mat.
void Workshop(const content::kit::HintDef& rings, const content::kit::HintDef& paper) {
    engine::GameObject* root = engine::GameObject::Create(RoomSession::kMap);
    root->AddComponent<MapController>()->SpawnPlayer =
        content::kit::Point(root->transform(), {.name = "SpawnPlayer", .position = {0, kY, 0}});
    content::monsters::WalkableSurface(root);
    content::kit::Floor(root->transform(), {.name = "Floor", .top = {15, 0, 10}, .width = 70, .depth = 50});
    mg::PlacePivotTable(root->transform(),
                        {.position = kTable, .keyInside = content::items::kKeyRed, .hint = rings});
    const auto monster = content::monsters::PlaceMonster(
        root->transform(),
        {.name = "Opponent", .kind = Name::Quillon, .position = kDuel + mg::kPaperMonster, .yaw = 180});
    mg::PlaceSmashPaper(
        root->transform(),
        {.position = kDuel, .monster = monster.ai, .keyIcon = content::items::kKeyBlue, .hint = paper});
}

// The way through both for the pilot, registered once the session has started.
void ShipSolution() {
    auto solution = std::make_shared<content::kit::MapSolution>();
    solution->map = RoomSession::kMap;
    const Vector3 chest = kTable + mg::kRingsChest;
    const Vector3 crate = kDuel + mg::kPaperKeyCrate;
    solution->Solve({0, kY, 4}, "Map9/PivotTable/Table", mg::kPivotTableKind, 1.2f)
        .Use({chest.x + 2.2f, kY, chest.z}, "Map9/PivotTable/Chest/Key", 1)
        .Solve({kDuel.x, kY, kDuel.z - 3}, "Map9/SmashPaper/Mat", mg::kSmashPaperKind, 1)
        .Use({crate.x + 2.4f, kY, crate.z}, "Map9/SmashPaper/Crate/Key", 1);
    engine::Resources::Register(content::kit::SolutionName(RoomSession::kMap), solution);
}

// Splits a scenario at its {"turns": BAND} step: the steps before it and after it.
std::pair<std::string, std::string> SplitAtTurns(const std::string& steps, std::string& band) {
    const Json all = Json::parse(steps);
    Json before = Json::array(), after = Json::array();
    bool past = false;
    for (const Json& step : all) {
        if (step.contains("turns")) {
            band = step["turns"].get<std::string>();
            past = true;
            continue;
        }
        (past ? after : before).push_back(step);
    }
    return {before.dump(), after.dump()};
}

// The duel's remaining turns played by the player's fingers, each SMASH tapped as the arrow
// comes into `band` (a hint window that opens meanwhile is closed, as the autoplay closes it);
// the throws made.
int PlayTurns(RoomSession& room, const std::string& band) {
    auto* duel = engine::ObjectPath::Find("Map9/SmashPaper/Mat")->GetComponent<SmashPaper>();
    auto* hud =
        duel->minigameInMap ? duel->minigameInMap->gameObject()->GetComponent<MinigameSmashPaper>() : nullptr;
    if (!hud) return 0;
    app::Pilot fingers(*room.session);
    const int strength = band == "strong" ? 9 : band == "middling" ? 3 : 1;
    int lag = 1, throws = 0;
    std::string error;
    for (int frame = 0; frame < 10 * 60 * 60 && duel->State() == MiniGameState::Playing; ++frame) {
        const engine::Button* smash = hud->btnSmashPaper.get();
        if (!smash || !smash->interactable() || !smash->gameObject()->activeInHierarchy()) {
            fingers.Frame();
            continue;
        }
        lag = mg::ThrowInBand(fingers, hud, strength, lag, error);
        EXPECT_GE(lag, 0) << error;
        if (lag < 0) break;
        ++throws;
    }
    return throws;
}

// A scenario file played with its {"turns": BAND} step done by `PlayTurns`.
int RunWithTurns(RoomSession& room, const std::string& file, std::vector<Json>& lines) {
    std::string band;
    const auto [before, after] = SplitAtTurns(ReadScenarioSteps(file), band);
    if (const int code = room.Run(before, lines)) return code;
    if (!band.empty() && PlayTurns(room, band) == 0) return -1;
    return room.Run(after, lines);
}

std::function<void()> Room(content::kit::HintDef rings = {}, content::kit::HintDef paper = {}) {
    return [rings, paper] { Workshop(rings, paper); };
}

constexpr const char* kNoHints = R"({"Time_Show_Suggest": 900})";
constexpr const char* kHints = R"({"Time_Show_Suggest": 4})";

TEST(WorkshopScenario, ThePilotCarriesTheRingsHomeAndTurnsThemUntilTheChestOpens) {
    RoomSession room("workshoprings", Room(), kNoHints);
    ShipSolution();
    std::vector<Json> lines;
    const std::string steps = R"([
        {"solution": 1},
        {"expect": {"minigame": "Map9/PivotTable/Table", "state": "finished"}},
        {"expect": {"duel": "Map9/PivotTable", "reading": "lit", "is": 24}},
        {"expect": {"duel": "Map9/PivotTable", "reading": "placed", "is": 6}},
        {"use": "Map9/PivotTable/Chest/Key"},
        {"expect": {"strip": [["IconKeyRed", 1]]}}
    ])";
    EXPECT_EQ(room.Run(steps, lines), 0) << DumpLines(lines);
}

TEST(WorkshopScenario, ThePilotWinsThePaperDuelWithStrongThrows) {
    RoomSession room("workshoppaper", Room(), kNoHints);
    ShipSolution();
    std::vector<Json> lines;
    const std::string steps = R"([
        {"walk": [30, 2.5, 3], "within": 1},
        {"use": "Map9/SmashPaper/Mat"},
        {"expect": {"minigame": "Map9/SmashPaper/Mat", "state": "finished"}},
        {"expect": {"duel": "Map9/SmashPaper", "reading": "you", "atLeast": 0}},
        {"expect": {"duel": "Map9/SmashPaper", "reading": "monster", "atLeast": 0}}
    ])";
    EXPECT_EQ(room.Run(steps, lines), 0) << DumpLines(lines);
}

// Weak throws never flip the target, so the monster's first flip decides the duel: the view
// goes to its attack and the lose screen comes up.
TEST(WorkshopScenario, WeakThrowsLoseThePaperDuelAndTheMonsterAttacks) {
    RoomSession room("workshoppaperlost", Room(), kNoHints);
    std::vector<Json> lines;
    EXPECT_EQ(RunWithTurns(room, "workshop-paper-lost.json", lines), 0) << DumpLines(lines);
}

TEST(WorkshopScenario, ABoughtHintAddsThreeAndThePaperDuelIsWonForItsKey) {
    RoomSession room("workshoppaperhint",
                     Room({}, {.name = Preconsts::SuggestFlipYourOpponentsPieceOfPaperToWin, .reward = true}),
                     kHints);
    ShipSolution();
    std::vector<Json> lines;
    EXPECT_EQ(RunWithTurns(room, "workshop-paper-hint.json", lines), 0) << DumpLines(lines);
}

// A ring dropped on another's outline blocks it and counts for neither; a bought hint then
// shows the solved table and opens the chest.
TEST(WorkshopScenario, ABoughtHintSolvesTheRingsTableAfterAWrongDrop) {
    RoomSession room("workshopringshint",
                     Room({.name = Preconsts::SuggestDragToArrangeAndRotateToLightUpTheButtons,
                           .reward = true,
                           .trigger = {.center = {0, 2.5f, 2}, .size = {10, 5, 3}}}),
                     kHints);
    ShipSolution();
    std::vector<Json> lines;
    EXPECT_EQ(room.Run(ReadScenarioSteps("workshop-rings-hint.json"), lines), 0) << DumpLines(lines);
}

}  // namespace
