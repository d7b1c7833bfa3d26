#pragma once
#include <string>
#include <vector>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

class MinigameWeightBalance;
class MonsterAIBehavior;
class WeightBalance;

// The weight balance as a map places it: a table the player walks up to from local -z, the
// beam on its post with a pan hanging at each end (pan 1, the positive side, to the player's
// left), a nail under each end of the beam over a balloon, the row of numbered cubes along
// the table's near edge, and the prize chest to the right. The monster is the map's; it sits
// across the table.
namespace content::minigames {

// The weights of the cubes a row offers, in the order their templates are registered.
inline constexpr int kCubeWeights[] = {1, 2, 3, 4, 5, 6, 7, 11};
// The beam tipped this far (degrees) brings a nail onto its balloon, with the beam at its
// first height; each lowering of the beam brings the nail a little nearer.
inline constexpr float kPopTilt = 9.75f;
// Where the map seats the monster across the table: between pan 1 and the post, so the view
// from the player's side shows it under the beam rather than behind a pan.
inline constexpr engine::Vector3 kBalanceMonster{-1, 0, 4.5f};
inline constexpr engine::Vector3 kBalanceChest{10, 0, -3};

struct WeightBalanceDef {
    std::string name = "WeightBalance";
    engine::Vector3 position{};
    float yaw = 0;
    MonsterAIBehavior* monster = nullptr;
    std::string keyInside{};
    // For each offered place, left to right, an index into kCubeWeights.
    std::vector<int> row{2, 7, 0, 5, 3, 6, 1, 4};
    // It only tells: the balance has no paid solution.
    kit::HintDef hint{.reward = false};
};
// Builds the balance and enlists it with its hint; the balance sits on "<name>/Table".
WeightBalance* PlaceWeightBalance(engine::Transform* parent, const WeightBalanceDef& def);

// The kind's name and its solver: in through the interact button, then on each of its turns
// the cube and pan that leave the beam nearest level (the heaviest cube kept for the monster),
// tapped where they are drawn, until a balloon pops.
inline constexpr const char* kWeightBalanceKind = "WeightBalance";
bool SolveWeightBalance(kit::Fingers& fingers, engine::GameObject* target, std::string& error);
// Its scenario readings: "tilt" (the beam's roll in degrees, positive towards pan 1), "pan0",
// "pan1" (their totals), "cubes0", "cubes1" (cubes dropped on each), "monsterTurn", "popped"
// (balloons popped), "heightSteps" (times the beam was lowered).
kit::Reading ReadWeightBalance(WeightBalance& balance, const std::string& name);

MinigameWeightBalance* BuildWeightBalanceHud(engine::Transform* hud);

// One template per cube weight: "CubeWeight 1", "CubeWeight 2", ...
void RegisterWeightCubeTemplates();
std::string CubeTemplate(int weight);

}  // namespace content::minigames
