#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The command line of `shiver`.
struct Options {
    bool headless = false;
    // The window's size in pixels (--window WxH) and whether it starts fullscreen.
    int windowWidth = 1280, windowHeight = 720;
    bool fullscreen = false;
    // Whether the command line set the window's size or fullscreen; else the last run's hold.
    bool windowGiven = false;
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::optional<int> frames;
    std::string scenario;
    std::string screenshot;
    // The file that plays the remote-configuration server (else <data dir>/sdk/remote.json).
    std::string remoteConfig;
    bool autoplay = false;
    // A registered scene opened in place of the game's first screen (--scene TestAI).
    std::string scene;
    bool help = false;
};

// Parses argv; on a bad command line returns nothing and fills `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
