#include "app/Options.h"

#include <charconv>
#include <cstring>

namespace app {
namespace {
template <class T>
bool ParseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

const char* Usage() {
    return "usage: shiver [--headless] [--data-dir DIR] [--seed N] [--frames N] [--scenario FILE]\n"
           "              [--autoplay] [--screenshot PATH]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--scenario") {
            if (!value(v)) return std::nullopt;
            o.scenario = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--seed") {
            uint32_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = std::string("--seed needs a non-negative integer, got \"") + v + "\"";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v)) return std::nullopt;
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
