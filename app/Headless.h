#pragma once
#include "app/Options.h"

namespace app {

// Runs the game without window or sound: --frames, --scenario, or until the game quits
// (or the process is interrupted, which quits cleanly and saves). Returns the exit code.
int RunHeadless(const Options& options);

// The run a machine that cannot show the game gets instead: headless, and the autoplay unless
// a scenario or a frame count asks for something else (nobody can play without a picture).
Options HeadlessInstead(Options options);

}  // namespace app
