#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/kernel/TickBehaviour.h"

class MiniGameClawMachine;

// One of the claw HUD's four arrows: held, it steers the claw by `value` along the screen's
// left-right or forward-back; lifted, the claw stops.
class ClawArrow : public TickBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  public:
    engine::Ref<MiniGameClawMachine> hud;
    bool leftRight = true;
    float value = 1;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
