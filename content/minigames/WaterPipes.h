#pragma once
#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector3.h"

class RepairWaterSystem;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The water pipes as a map places them: a wall of rusted pipes on a board, `position` on the
// floor at the foot of the board, its face towards local -z, turned `yaw`. Six leaking
// segments in two rows carry the water from the inlet on the left to the nozzle on the right,
// which hangs over the bomb and its balloon beside the board; the chest stands on the other
// side. The segments at rest (as authored) are right: straight ones right also half a turn
// round.
namespace content::minigames {

struct WaterPipesDef {
    std::string name = "WaterPipes";
    engine::Vector3 position{};
    float yaw = 0;
    // The chest the win opens, with the key of this icon inside.
    std::string chestKey{};
    kit::HintDef hint{};
};
// The board's segments, row 0 the upper, left to right; each a quarter-turn piece.
inline constexpr int kPipeRows = 2, kPipeColumns = 4;
inline constexpr float kPipeTile = 1.7f;
// Where the water runs: the tiles of the path in flow order, (row, column), whether each is a
// straight piece, and its arms at rest.
struct PipeTile {
    int row, column;
    bool straight;
};
inline constexpr PipeTile kPipePath[] = {{0, 0, true}, {0, 1, false}, {1, 1, false},
                                         {1, 2, true}, {1, 3, false}, {0, 3, false}};

// Where the chest stands, from the set piece's position (unturned), and the bomb under the nozzle.
inline constexpr engine::Vector3 kPipesChest{-kPipeTile * kPipeColumns / 2 - 3.5f, 0, -1.5f};
inline constexpr engine::Vector3 kPipesBomb{kPipeTile * kPipeColumns / 2 + 2.4f, 0, -1.6f};

RepairWaterSystem* PlaceWaterPipes(engine::Transform* parent, const WaterPipesDef& def);

// The kind's name, which routes reach its solver by, and the solver: into the pipes through the
// interact button, each segment touched on screen until it is right.
inline constexpr const char* kWaterPipesKind = "RepairWaterSystem";
bool SolveWaterPipes(kit::Fingers& fingers, engine::GameObject* pipes, std::string& error);
// Its scenario readings: "off" (each segment's quarter turns off, -1 for none), "right" (every
// segment right), "left" (the seconds left on its HUD, 0 before it has one).
kit::Reading ReadWaterPipes(RepairWaterSystem& game, const std::string& name);

}  // namespace content::minigames
