#pragma once
#include "app/Options.h"

namespace app {

// Runs the game without window or sound: --frames, --scenario, or until the game quits
// (or the process is interrupted, which quits cleanly and saves). Returns the exit code.
int RunHeadless(const Options& options);

}  // namespace app
