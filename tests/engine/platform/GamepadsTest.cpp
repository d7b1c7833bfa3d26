/*
 * Follows a game controller from being plugged in, through a button press and a stick movement, to
 * being pulled out. The test changes the state of a virtual SDL joystick, Pump() drains SDL's
 * queue through Gamepads::Handle, and the resulting InputEvents are checked. Each change needs
 * another Pump() before its events can be seen.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/platform/Gamepads.h"

using engine::InputEvent;

namespace {
// SDL's virtual joystick stands in for a pad plugged into the machine: the same hot-plug and
// controller events reach the game as from a real one.
class GamepadsTest : public ::testing::Test {
  protected:
    // The test has no focused window, and without this hint SDL drops joystick input that arrives
    // in the background.
    GamepadsTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }
    ~GamepadsTest() override {
        // A test that detaches the device itself sets it back to -1, so it is not detached a
        // second time here.
        if (device >= 0) SDL_JoystickDetachVirtual(device);
    }
    // The events the pads turned SDL's queue into.
    std::vector<InputEvent> Pump() {
        std::vector<InputEvent> out;
        // Values set on the virtual joystick turn into queued events only when SDL updates its
        // devices.
        SDL_GameControllerUpdate();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) pads.Handle(ev, out);
        return out;
    }
    // A negative button matches any event of that kind, for events where the number does not
    // matter.
    static bool Has(const std::vector<InputEvent>& events, InputEvent::Kind kind, int button = -1) {
        for (const auto& e : events)
            if (e.kind == kind && (button < 0 || e.button == button)) return true;
        return false;
    }
    void Plug() {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
    }

    engine::Gamepads pads;
    int device = -1;
};
}  // namespace

TEST_F(GamepadsTest, APadPluggedInIsOpenedItsButtonsAndSticksReadAndPullingItOutClosesIt) {
    Plug();
    auto events = Pump();
    ASSERT_TRUE(Has(events, InputEvent::Kind::GamepadAdded));
    EXPECT_EQ(pads.open(), 1);

    // Joysticks are looked up by instance id, which the added event carries; the device number
    // from attaching is an index and not the same thing.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(events.front().id);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    events = Pump();
    EXPECT_TRUE(Has(events, InputEvent::Kind::GamepadButtonDown, static_cast<int>(engine::GamepadButton::A)));
    // Axis events carry the axis number in their button field. A later LeftY event overwrites an
    // earlier one, so the last reading decides.
    bool forward = false;
    for (const auto& e : events)
        if (e.kind == InputEvent::Kind::GamepadAxisMotion &&
            e.button == static_cast<int>(engine::GamepadAxis::LeftY))
            forward = e.value > 0.99f;
    EXPECT_TRUE(forward) << "a stick pushed away from the player reads +1 (SDL reads it as -32768)";

    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    device = -1;
    events = Pump();
    EXPECT_TRUE(Has(events, InputEvent::Kind::GamepadRemoved));
    EXPECT_EQ(pads.open(), 0);
}
