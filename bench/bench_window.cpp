// The game's peak resident memory in a window: the game itself, started as a player starts
// it, plays chapter 1 to its exit door by the autoplay's solution (every frame drawn, at a
// phone's 640 x 360 so the software rasteriser keeps the run to a minute or two) under an Xvfb
// this bench starts. Without Xvfb or the game's binary beside this one: n/a.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/kit/MapSolution.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "tests/engine/render/XvfbDisplay.h"

extern char** environ;

namespace {
std::filesystem::path Beside(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

size_t Map1Waypoints() {
    engine::Log::SetEcho(false);
    engine::Runtime runtime;
    content::RegisterAll();
    auto s = engine::Resources::Load<content::kit::MapSolution>(content::kit::SolutionName("Map1"));
    return s ? s->waypoints.size() : 0;
}
}  // namespace

int main() {
    XvfbDisplay xvfb;
    if (!xvfb.ok()) {
        std::printf("window peak RSS: n/a (%s)\n", xvfb.why().c_str());
        return 0;
    }
    std::filesystem::path game = Beside("shiver");
    size_t waypoints = Map1Waypoints();
    if (!std::filesystem::exists(game) || waypoints == 0) {
        std::printf("window peak RSS: n/a (no game binary at %s)\n", game.c_str());
        return 0;
    }
    auto dir = std::filesystem::temp_directory_path() / ("shiver-bench-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto scenario = dir / "map1.json";
    // A player who has seen the first chapter's tutorial, so the walk sets off at once.
    engine::Preferences::Open((dir / "d").string());
    engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
    engine::Preferences::SetString("gameplay_data", R"({"Level":1,"Music":true,"Sound":true})");
    engine::Preferences::Close();
    std::ofstream(scenario) << R"({"steps":[{"advance":1.5},{"ad":"close"},)"
                            << R"({"until":{"active":"UI ROOT/PanelGamePlay","is":true},"seconds":40},)"
                            << R"({"solution":)" << waypoints << "}]}";
    std::vector<std::string> args = {game.string(),        "--window",   "640x360",        "--data-dir",
                                     (dir / "d").string(), "--scenario", scenario.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    bool ran = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
               ::wait4(child, &status, 0, &usage) == child;
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(dir);
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("window peak RSS: n/a (the game did not play chapter 1 through)\n");
        return 0;
    }
    // Linux gives the peak in kilobytes.
    std::printf("window peak RSS: %.1f MB, chapter 1 played in a window\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
