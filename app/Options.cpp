/*
 * Turns the command line into an Options value, going through argv once from left to right. Each
 * option overwrites its field, so a repeated one takes its last value, and fields not mentioned
 * keep the defaults from the struct. The first mistake ends the parse with a message in `error`
 * and no Options, so a half-filled one never reaches the caller. Usage is a separate text kept by
 * hand: a new option has to be added both there and in ParseOptions.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>
#include <string>

namespace app {
namespace {
// Takes the text only if the number uses up all of it: "12" passes, while "12a", "", " 12" and
// "+12" fail. A value too large for T fails as well instead of wrapping.
template <class T>
bool ParseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

const char* Usage() {
    return "usage: shiver [options]\n"
           "With no options, opens a window and plays; without a display, says so and plays headless.\n"
           "  --headless            run without window or sound\n"
           "  --window WxH          the window's size in pixels (default 1280x720)\n"
           "  --fullscreen          start fullscreen (F11 toggles it in the window)\n"
           "  --data-dir DIR        where the saved game lives (default $XDG_DATA_HOME/shiver)\n"
           "  --seed N              seed the random generators, for a repeatable run\n"
           "  --frames N            run N frames of 1/60 s each, then quit\n"
           "  --screenshot PATH     write the last frame as a PNG (needs a window)\n"
           "  --scenario FILE       run a scripted session, one JSON line per step\n"
           "  --autoplay            play the chapters by their solutions\n"
           "  --scene NAME          open a development scene instead (TestAI: the navigation)\n"
           "  --remote-config FILE  the file that stands in for the remote configuration\n"
           "  --help                this list\n";
}

namespace {
// "1280x720": both positive.
bool ParseSize(const char* text, int& width, int& height) {
    // Splits at the first 'x'. In "1280x720x2" the height text is "720x2", which ParseNumber
    // refuses because of what is left over.
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    std::string w(text, x);
    return ParseNumber(w.c_str(), width) && ParseNumber(x + 1, height) && width > 0 && height > 0;
}
}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the value, so the loop doesn't read it as an option. Whatever comes next
        // is taken, even if it starts with dashes: "--window --headless" fails as a bad size.
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
            // Fullscreen counts as a window choice too, so the last run's window settings don't
            // override it.
            o.windowGiven = true;
        } else if (a == "--window") {
            o.windowGiven = true;
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.windowWidth, o.windowHeight)) {
                error = std::string("--window needs a size such as 1280x720, got \"") + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a mistake later on the line still gives an error.
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            // An empty folder would silently mean the default one: the player's real save.
            if (!*v) {
                error = "--data-dir needs a folder, got an empty text";
                return std::nullopt;
            }
            o.dataDir = v;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = v;
            if (o.scene.empty()) {
                error = "--scene needs a scene's name, got an empty text";
                return std::nullopt;
            }
        } else if (a == "--scenario") {
            if (!value(v)) return std::nullopt;
            o.scenario = v;
        } else if (a == "--remote-config") {
            if (!value(v)) return std::nullopt;
            o.remoteConfig = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--seed") {
            uint32_t s = 0;
            if (!value(v)) return std::nullopt;
            // An unsigned parse accepts no minus sign, so "-1" is refused here without a range
            // test, as is 4294967296, one past the largest seed.
            if (!ParseNumber(v, s)) {
                error = std::string("--seed needs a non-negative integer, got \"") + v + "\"";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // A signed parse accepts "-5", hence the extra test. Zero is allowed and stays
            // distinct from an absent option, which leaves `frames` empty.
            if (!ParseNumber(v, n) || n < 0) {
                error = std::string("--frames needs a non-negative integer, got \"") + v + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
