#pragma once
#include "app/Options.h"

namespace app {

// Runs the game in a window with sound: on the real clock until the window closes, or
// --frames frames of 1/60 s each (drawn as fast as they come), or a --scenario. When no window
// can be opened it says why in one line and runs headless instead. Returns the exit code.
int RunWindowed(const Options& options);

// Writes the --screenshot file when one was asked for: true when none was, or it was written.
bool WriteRequestedScreenshot(const Options& options);

}  // namespace app
