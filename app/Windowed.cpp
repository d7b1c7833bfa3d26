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
            if (!options.scenario.empty()) {
                auto scenario = Scenario::Load(options.scenario, error);
                if (!scenario) {
                    std::fprintf(stderr, "shiver: %s\n", error.c_str());
                    return 2;
                }
                code = scenario->Execute(session, std::cout);
            } else if (options.autoplay) {
                auto paced = [&session] {
                    auto start = Clock::now();
                    session.Frame();
                    if (session.runtime().quitRequested()) throw AutoplayClosed();
                    std::this_thread::sleep_until(start + kFrame);
                };
                try {
                    code = RunAutoplay(session, std::cout, paced);
                } catch (const AutoplayClosed&) {
                    std::printf("autoplay: the window was closed\n");
                    code = 0;
                }
            } else {
                // A player's own game opens links on the desktop; scripted runs only record them.
                engine::sdk::LinkOpener::Get().SetDesktopOpener(
                    [](const std::string& url) { return engine::Desktop::OpenUrl(url); });
                Play(session, options, desktop->window());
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
