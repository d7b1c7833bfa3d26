#pragma once
#include "game/items/Items.h"

// A drawer that slides along its local z axis by `distance` each time it is used: out, then
// back in. Each move starts from wherever the drawer is, so one moved by other means keeps
// its offset. It takes no aim while it moves.
class CabinetDrawers : public Items {
  public:
    static constexpr float kSlideTime = 1;

    float distance = 1;
    // Pulled out; starts pushed in.
    bool isUnlocked = false;

  protected:
    void InteractItem() override;
};
