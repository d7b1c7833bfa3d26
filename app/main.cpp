/*
 * Turns the parsed options into a browser, headless or windowed run and maps the way it ends to
 * the process's exit code.
 */
#include <cstdio>
#include <exception>
#include <string>

#include "app/BrowserApp.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/Session.h"
#include "app/Windowed.h"
#include "engine/platform/Window.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "shiver: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    try {
#ifdef __EMSCRIPTEN__
        return app::RunInBrowser(*options);
#endif
        // Tested before the display, so a run asked to be headless keeps its options as given
        // instead of passing through HeadlessInstead.
        if (options->headless) return app::RunHeadless(*options);
        if (!engine::Window::DisplayAvailable()) {
            // A machine without a screen still plays: the chapters, by themselves, headless.
            const app::Options headless = app::HeadlessInstead(*options);
            std::printf("shiver: no display (DISPLAY and WAYLAND_DISPLAY are unset); playing headless%s\n",
                        headless.autoplay ? " with the autoplay" : "");
            // Output to a pipe or file is buffered, so without the flush this notice could appear
            // only after the run.
            std::fflush(stdout);
            return app::RunHeadless(headless);
        }
        return app::RunWindowed(*options);
    } catch (const app::Session::Interrupted& interrupted) {
        std::printf("shiver: stopped by signal %d; %s\n", interrupted.signal, interrupted.saved.c_str());
        // Follows the shell's convention for a process ended by a signal: SIGINT, number 2, gives
        // 130.
        return 128 + interrupted.signal;
    } catch (const app::Session::FolderInUse& inUse) {
        std::fprintf(stderr, "shiver: %s\n", inUse.message.c_str());
        return 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shiver: %s\n", e.what());
        return 1;
    }
}
