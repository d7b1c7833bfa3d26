#include "app/Windowed.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "app/Headless.h"
#include "app/Pilot.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "app/WindowMemory.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/LinkOpener.h"

namespace app {
namespace {
using Clock = std::chrono::steady_clock;

// Closing the window ends the autoplay wherever it is.
struct AutoplayClosed {};

const Clock::duration kFrame =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Session::kFrameTime));

void Play(Session& session, const Options& options, engine::Window& window) {
    auto& rt = session.runtime();
    for (int n = 0; !rt.quitRequested() && (!options.frames || n < *options.frames); ++n) {
        auto start = Clock::now();
        session.Frame();
        if (options.frames) continue;
        // On the real clock no faster than 60 frames a second, and slower while minimised;
        // where the display's refresh already paced the frame there is nothing left to wait.
        std::this_thread::sleep_until(start + (window.minimised() ? kFrame * 4 : kFrame));
    }
}

constexpr int kBadScenario = -2;

// The run the options ask for, in the opened window: its exit code, or kBadScenario with
// `error` saying why.
int RunIn(Session& session, const Options& options, engine::Window& window, std::string& error) {
    if (!options.scenario.empty()) {
        auto scenario = Scenario::Load(options.scenario, error);
        if (!scenario) return kBadScenario;
        return scenario->Execute(session, std::cout);
    }
    if (options.autoplay) {
        auto paced = [&session] {
            auto start = Clock::now();
            session.Frame();
            if (session.runtime().quitRequested()) throw AutoplayClosed();
            std::this_thread::sleep_until(start + kFrame);
        };
        try {
            return RunAutoplay(session, std::cout, paced);
        } catch (const AutoplayClosed&) {
            std::printf("autoplay: the window was closed\n");
            return 0;
        }
    }
    // A player's own game opens links on the desktop; scripted runs only record them.
    engine::sdk::LinkOpener::Get().SetDesktopOpener(
        [](const std::string& url) { return engine::Desktop::OpenUrl(url); });
    Play(session, options, window);
    return 0;
}
}  // namespace

bool WriteRequestedScreenshot(const Options& options) {
    if (options.screenshot.empty()) return true;
    if (engine::Renderer::Current().SaveScreenshot(options.screenshot)) return true;
    std::fprintf(stderr, "shiver: no screenshot written to %s%s\n", options.screenshot.c_str(),
                 options.headless ? " (a headless run draws nothing)" : "");
    return false;
}

int RunWindowed(const Options& options) {
    std::string error;
    int code = 0;
    {
        // The autoplay runs on the simulated clock, paced to the display, so that it plays in
        // a window exactly as it does headless.
        Session session(options, !options.frames && options.scenario.empty() && !options.autoplay);
        engine::Desktop::Options d;
        d.window = WindowMemory::Recall(options);
        auto desktop = engine::Desktop::Open(d, error);
        if (desktop) {
            if (!options.scenario.empty() || options.autoplay)
                session.runtime().Get<engine::InputSystem>().captureDevicePointer = false;
            try {
                code = RunIn(session, options, desktop->window(), error);
            } catch (const Session::Interrupted&) {
                // A run ended by a signal remembers its window as one that quits does.
                WindowMemory::Remember(desktop->window());
                throw;
            }
            if (code == kBadScenario) {
                std::fprintf(stderr, "shiver: %s\n", error.c_str());
                return 2;
            }
            if (!WriteRequestedScreenshot(options)) code = code ? code : 1;
            WindowMemory::Remember(desktop->window());
            session.Quit();
            return code;
        }
    }
    std::fprintf(stderr, "shiver: %s; playing headless instead\n", error.c_str());
    return RunHeadless(HeadlessInstead(options));
}

}  // namespace app
