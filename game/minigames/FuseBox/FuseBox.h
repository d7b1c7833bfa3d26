#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/minigames/MiniGameInMap.h"

// A fuse box on a wall, the smallest whole mini-game: entering frames the open box, and its
// HUD (`MiniGameFuseBox`) offers the fuses. Seating the live one brings the power back: the
// box is won and its door swings open. Any other blows ("Wrong"): the view comes back and the
// box can be tried again. The HUD's back button leaves it as it is. Its paid hint seats the
// live fuse.
class FuseBox : public MiniGameInMap {
  public:
    static constexpr int kFuses = 3;
    static constexpr float kDoorTime = 2.5f;

    // The fuse (0 .. kFuses - 1, as the HUD shows them left to right) that brings the power back.
    int32_t liveFuse = 0;
    // Turned to (0, rotY, 0) once the power is back.
    engine::Ref<engine::Transform> door;
    float rotY = 90;

    // A fuse seated from the HUD; nothing unless the box is being played.
    void SeatFuse(int fuse);
    void ReceiveReward() override;

  protected:
    void InteractItem() override;
    void OnWin() override;
    void OnLose() override;
    void OnBack() override;

  private:
    // Out of the box's view, aimable again once the view is back.
    void LeaveAvailable();
};
