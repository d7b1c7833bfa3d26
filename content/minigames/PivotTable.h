#pragma once
#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Readings.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

class MiniGamePivotTable;
class PivotTable;

// The pivot table as a map places it: a round workshop table the player walks up to from
// local -z, a brass ring fixed in its middle and six painted rings resting round its rim. The
// six outlines round the brass ring make a flower; each ring belongs in the outline of its
// colour. Once all six lie in theirs, each ring shows marks on its rim where it meets its
// neighbours, and a tap turns it a sixth; a mark lights where it meets its neighbour's mark of
// the same number, and the 24 marks all lit open the chest beside the table.
namespace content::minigames {

// The table's top above the floor, the rings' outer and inner radii and the flower's spacing
// (two radii: neighbours touch).
inline constexpr float kRingTableTop = 2.2f;
inline constexpr float kRingOuter = 0.6f;
inline constexpr float kRingInner = 0.32f;
inline constexpr float kRingSpacing = 2 * kRingOuter;
// Where the prize chest stands, local to the table.
inline constexpr engine::Vector3 kRingsChest{-7.5f, 0, -3.5f};

struct PivotTableDef {
    std::string name = "PivotTable";
    engine::Vector3 position{};
    float yaw = 0;
    // The icon of the key in the prize chest; none when empty.
    std::string keyInside{};
    // Bought, it shows the solved table and opens the chest (`PivotTable::ReceiveReward`).
    kit::HintDef hint{};
};
// Builds the table and enlists it with its hint; the table's item is "<name>/Table", its rings
// "<name>/Table/Top/Ring 0" (the brass one) to "Ring 6", the chest "<name>/Chest".
PivotTable* PlacePivotTable(engine::Transform* parent, const PivotTableDef& def);

// The table's HUD under the gameplay HUD: its back button.
MiniGamePivotTable* BuildPivotTableHud(engine::Transform* hud);

// The kind's name and its solver: in through the interact button, each ring dragged from where
// it is drawn onto where its outline is drawn, then each ring tapped until its marks light.
inline constexpr const char* kPivotTableKind = "PivotTable";
bool SolvePivotTable(kit::Fingers& fingers, engine::GameObject* target, std::string& error);
// Its readings: "phase" ("drag", "rotate"), "placed" (outlines holding their own ring), "lit"
// (marks lit), "ring<i>" (ring i's angle about the table's up, 0 to 360).
kit::Reading ReadPivotTable(PivotTable& table, const std::string& name);

}  // namespace content::minigames
