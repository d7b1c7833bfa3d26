/*
 * Picks one of four windowless runs from the options and returns its exit code. A scenario
 * outranks autoplay, which outranks a frame count; with none of them, frames run until a quit is
 * requested. Each run builds its own Session, and all but the scenario run print a summary.
 */
#include "app/Headless.h"

#include <cstdio>
#include <iostream>
#include <thread>

#include "app/Pilot.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "app/Windowed.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace app {
namespace {
void PrintSummary(Session& session) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::printf("shiver: ran %d frames (%.2f s of game time) headless; scene \"%s\"; data in %s\n",
                session.framesRun(), engine::Time::time(), scene ? scene->name().c_str() : "",
                session.dataDir().c_str());
}

int RunScenario(const Options& options) {
    std::string error;
    auto scenario = Scenario::Load(options.scenario, error);
    // A scenario that fails to load returns 2 before any Session is built.
    if (!scenario) {
        std::fprintf(stderr, "shiver: %s\n", error.c_str());
        return 2;
    }
    Session session(options, false);
    return scenario->Execute(session, std::cout);
}

int RunAutoplayHeadless(const Options& options) {
    Session session(options, false);
    int code = RunAutoplay(session, std::cout);
    PrintSummary(session);
    session.Quit();
    return code;
}

int RunFrames(const Options& options) {
    Session session(options, false);
    // Checked before each frame, so an early quit cuts the count short and a count of 0 runs none.
    for (int i = 0; i < *options.frames && !session.runtime().quitRequested(); ++i) session.Frame();
    PrintSummary(session);
    // Written before Quit; a failure still lets the quit go ahead and only turns the exit code to
    // 1.
    bool shot = WriteRequestedScreenshot(options);
    session.Quit();
    std::printf("shiver: quit notification sent; %s\n", Session::SaveReport().c_str());
    return shot ? 0 : 1;
}

int RunUntilQuit(const Options& options) {
    Session session(options, true);
    while (!session.runtime().quitRequested()) {
        session.Frame();
        // The sleep adds to the frame's own work, so the real pace is slower than kFrameTime.
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(Session::kFrameTime * 1e6)));
    }
    PrintSummary(session);
    return 0;
}
}  // namespace

Options HeadlessInstead(Options options) {
    options.headless = true;
    // A frame count of 0 still counts as given.
    if (options.scenario.empty() && !options.frames) options.autoplay = true;
    return options;
}

int RunHeadless(const Options& options) {
    if (!options.scenario.empty()) return RunScenario(options);
    if (options.autoplay) return RunAutoplayHeadless(options);
    if (options.frames) return RunFrames(options);
    return RunUntilQuit(options);
}

}  // namespace app
