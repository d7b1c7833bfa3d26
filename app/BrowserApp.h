#pragma once
#include "app/Options.h"

namespace app {

// Runs the game in the page's canvas (the browser build): the page's loop drives the frames,
// on the real clock, or one scenario step a turn when the page names a scenario. Returns at
// once; the page's loop goes on after main has returned.
int RunInBrowser(Options options);

}  // namespace app
