#pragma once
#include <string>
#include <vector>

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
inline constexpr engine::Vector3 kBalanceMonster{0, 0, 6.5f};
inline constexpr engine::Vector3 kBalanceChest{7.5f, 0, -0.5f};

struct WeightBalanceDef {
    std::string name = "WeightBalance";
    engine::Vector3 position{};
    float yaw = 0;
    int id = 0;
    MonsterAIBehavior* monster = nullptr;
    std::string keyInside{};
    // For each offered place, left to right, an index into kCubeWeights.
    std::vector<int> row{2, 7, 0, 5, 3, 6, 1, 4};
};
// Builds the balance and lists it in the map's mini-games, linking the hint "Don't let the
// bubble burst"; the balance sits on "<name>/Table".
WeightBalance* PlaceWeightBalance(engine::Transform* parent, const WeightBalanceDef& def);

MinigameWeightBalance* BuildWeightBalanceHud(engine::Transform* hud);

// One template per cube weight: "CubeWeight 1", "CubeWeight 2", ...
void RegisterWeightCubeTemplates();
std::string CubeTemplate(int weight);

}  // namespace content::minigames
