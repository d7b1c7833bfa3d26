#pragma once
#include "game/kernel/TickBehaviour.h"

class BaseUI;
namespace engine {
class Button;
}

// Keyboard, mouse and controller play on a desktop, over the same buttons a finger presses.
// In free play (the HUD up, no dialog over it, the window focused) the pointer is captured
// for looking around; E, the left mouse button and a controller's A press the interact
// button; B presses the speed boost; Escape and Start press the pause button. Over a dialog
// the pointer is free, and Escape, Start and a controller's B press the dialog's own way
// back (its close, continue or back button), never opening the pause screen over it.
// Lives on the UI root, so it works on every screen.
class DesktopControls : public TickBehaviour {
  public:
    void OnUpdate() override;

    // The topmost panel on screen that is not an overlay of play (nullptr in free play).
    static BaseUI* TopDialog();
    // Presses a button as a tap would, if it is on screen and interactable.
    static bool Press(engine::Button* button);

  protected:
    void OnDisable() override;
};
