#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The command line of `shiver`.
struct Options {
    bool headless = false;
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::optional<int> frames;
    std::string scenario;
    std::string screenshot;
    bool autoplay = false;
    bool help = false;
};

// Parses argv; on a bad command line returns nothing and fills `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
