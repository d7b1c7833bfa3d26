#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/kernel/TickBehaviour.h"

// The on/off switch view of the music and sound buttons: a fill (1 on, 0 off) and a knob
// that slides between valueChanged (off) and its absolute value (on). Its animation runs on
// real time, so it plays on the paused game's pause screen.
class BtnStSoundMusic : public TickBehaviour {
  public:
    static constexpr float kSwitchTime = 0.15f;

    engine::Ref<engine::Image> imgFill;
    engine::Ref<engine::RectTransform> rectHandleArea;
    // The knob's local x when off; negative puts "off" on the left.
    float valueChanged = -40;

    // Shows `value` at once.
    void Init(bool value);
    // Animates to the other state; `comple` when the knob arrives.
    void SetFill(std::function<void()> comple);
    void Refill(float value, std::function<void()> comple);
};
