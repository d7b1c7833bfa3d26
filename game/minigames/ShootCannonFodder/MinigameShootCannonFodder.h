#pragma once
#include "engine/core/Ref.h"
#include "game/minigames/MiniGameUI.h"

class ShootCannonFodder;

// The gallery's HUD: the swing buttons and the fire button; the score is on the gallery's
// board. Hidden, it swings the gun back to the middle.
class MinigameShootCannonFodder : public MiniGameUI {
  public:
    static constexpr const char* kClassName = "MinigameShootCannonFodder";
    // How far the gun swings either way, and how fast while a swing button is held.
    static constexpr float kSwingLimit = 35;
    static constexpr float kSwingSpeed = 60;

    engine::Ref<ShootCannonFodder> shootCannonFodder;

    void MoveGun(float rotY);
    void Shoot();
    // A swing button held: -1 to the left, 1 to the right, 0 let go.
    void Swing(int direction) { swing_ = direction; }
    float Aim() const { return aim_; }

    void OnUpdate() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int swing_ = 0;
    float aim_ = 0;
};
