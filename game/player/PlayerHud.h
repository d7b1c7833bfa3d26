#pragma once
#include "engine/core/Ref.h"

namespace engine {
class FloatingJoystick;
}
class FixedTouchField;

// The controls the in-game HUD lends the player's behaviours: the walking stick and the
// touch-look area, none while no HUD has come up in this run. One per runtime; the HUD, a
// later folder, lends them when it comes up, so the player never looks the HUD up.
class PlayerHud {
  public:
    static void Lend(engine::FloatingJoystick* joystick, FixedTouchField* touchField);
    static engine::FloatingJoystick* Joystick();
    static FixedTouchField* TouchField();

  private:
    static PlayerHud& Current();

    engine::Ref<engine::FloatingJoystick> joystick_;
    engine::Ref<FixedTouchField> touchField_;
};
