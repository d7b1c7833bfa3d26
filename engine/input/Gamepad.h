#pragma once

namespace engine {

// A game controller's sticks and triggers, as SDL's controller API names them. Sticks read in
// [-1, 1] with y up (pushed forward is positive); triggers in [0, 1].
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// The face buttons are named by their place on an Xbox pad: A bottom, B right, X left, Y top.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

}  // namespace engine
