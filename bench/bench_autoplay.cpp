// The whole game played headless by the autoplay, as `shiver --autoplay` plays it from a
// first start (seed 1): every chapter from the first to the win screen. It prints the wall
// time against the game time played (how much faster than real time the game runs with
// nothing drawn) and the game's peak resident memory. Without the game's binary beside this
// one, or when the autoplay does not reach the win screen: n/a.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
std::filesystem::path Beside(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

struct Run {
    bool ok = false;
    std::string out;
    double wallSeconds = 0;
    double peakMegabytes = 0;
};

// The game with `args`, its standard output kept in `log`.
Run Play(const std::vector<std::string>& args, const std::filesystem::path& log) {
    std::vector<std::string> own = args;
    std::vector<char*> argv;
    for (auto& a : own) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    const auto start = std::chrono::steady_clock::now();
    const bool ran = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ) == 0 &&
                     ::wait4(child, &status, 0, &usage) == child;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&files);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.out = text.str();
    run.ok = ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Linux gives the peak in kilobytes.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}
}  // namespace

int main() {
    const std::filesystem::path game = Beside("shiver");
    if (!std::filesystem::exists(game)) {
        std::printf("autoplay all chapters: n/a (no game binary at %s)\n", game.c_str());
        std::printf("autoplay peak RSS: n/a\n");
        return 0;
    }
    const auto dir =
        std::filesystem::temp_directory_path() / ("shiver-bench-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const Run run =
        Play({game.string(), "--headless", "--autoplay", "--seed", "1", "--data-dir", (dir / "d").string()},
             dir / "out.txt");
    std::filesystem::remove_all(dir);
    // "shiver: ran N frames (S s of game time) headless; ..."
    std::smatch played;
    const std::regex gameTime(R"(ran \d+ frames \(([0-9.]+) s of game time\))");
    const std::regex won(R"(autoplay: the win screen is up after (\d+) chapters)");
    std::smatch chapters;
    if (!run.ok || !std::regex_search(run.out, played, gameTime) ||
        !std::regex_search(run.out, chapters, won)) {
        std::printf("autoplay all chapters: n/a (the autoplay did not reach the win screen)\n");
        std::printf("autoplay peak RSS: n/a\n");
        return 0;
    }
    const double seconds = std::stod(played[1].str());
    std::printf(
        "autoplay all chapters: %.1f s wall, %.0fx real time (%s chapters, %.0f s of game time; goal 100x)\n",
        run.wallSeconds, seconds / run.wallSeconds, chapters[1].str().c_str(), seconds);
    std::printf("autoplay peak RSS: %.1f MB (goal under 150 MB)\n", run.peakMegabytes);
    return 0;
}
