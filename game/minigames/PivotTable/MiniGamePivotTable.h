#pragma once
#include "game/minigames/BackButtonHud.h"
#include "game/minigames/PivotTable/PivotTable.h"

// The pivot table's HUD: the rings are played in the world, so it holds the back button.
class MiniGamePivotTable : public BackButtonHud<PivotTable> {
  public:
    static constexpr const char* kClassName = "MiniGamePivotTable";
};
