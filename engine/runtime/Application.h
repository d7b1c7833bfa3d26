#pragma once
#include "engine/core/Event.h"

namespace engine {

// The application's notifications, as game code subscribes to them.
class Application {
  public:
    static Event<bool>& focusChanged();
    static Event<>& quitting();
    static bool isFocused();
    // Asks the app to end the run; the quit notification follows at the end of the frame.
    static void Quit();
};

}  // namespace engine
