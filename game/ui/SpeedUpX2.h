#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/kernel/TickBehaviour.h"

// The speed boost button's overlay: after a rewarded ad the player runs at twice the speed
// for kBoostTime while a circle drains over the button. While the circle takes the pointer
// the button under it cannot be pressed again.
class SpeedUpX2 : public TickBehaviour {
  public:
    static constexpr float kBoostTime = 15;

    engine::Ref<engine::Image> imgCircleSpeedUpX2;
    engine::Ref<engine::GameObject> panelGreen;
    engine::TweenPtr tweenSpeedUpX2;

    // No boost on screen: circle empty and out of the pointer's way, highlight off.
    void InitSpeedUp();
    void StartSpeedUp();

  private:
    void EndSpeedUp();
};
