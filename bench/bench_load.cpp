// What a player waits through, headless, in frames of the 16.7 ms a frame may take at 60
// frames per second:
// - start-up: from the process start to the loading screen's first frame (the runtime, the
//   save, every scene, template and sound registered, the first frame run), each time in a
//   fresh process forked off before anything is registered, on one data folder: the fastest
//   of five starts after the first (which paints the pictures the others read back);
// - chapter load: the work the frame loop does for a chapter chosen from the home screen (the
//   scene built and dressed, the player spawned, whatever its first seconds make on first
//   need), that is the frames' time over a chapter's first three seconds less as many ordinary
//   frames; the curtain's own timed steps cost nothing here, they only wait.
// Times are the process's processor time, not the wall clock's: the work is on one thread, and
// on a machine shared with other builds the wall clock mostly measures them. The chapters come
// from the registry.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Session.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameController.h"

namespace {
constexpr double kBudgetMs = 1000.0 / 60.0;

double CpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::filesystem::path ScratchDir(const std::string& what) {
    auto dir =
        std::filesystem::temp_directory_path() / ("shiver-bench-" + what + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

std::unique_ptr<app::Session> Boot(const std::filesystem::path& dir) {
    app::Options options;
    options.headless = true;
    options.dataDir = dir.string();
    return std::make_unique<app::Session>(options, false);
}

// In a child forked before anything is registered, so each run starts as a process does. The
// runs share a data folder, as a player's starts do: the first paints and keeps the pictures.
double StartUpOnce(const std::filesystem::path& dir) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        engine::Log::SetEcho(false);
        // The fork's own time so far is the parent's, not this start's.
        double start = CpuMs();
        double ms = -1;
        {
            auto session = Boot(dir);
            session->Frame();
            ms = CpuMs() - start;
        }
        ssize_t written = ::write(fds[1], &ms, sizeof ms);
        ::_exit(written == sizeof ms ? 0 : 1);
    }
    ::close(fds[1]);
    double ms = -1;
    if (child < 0 || ::read(fds[0], &ms, sizeof ms) != sizeof ms) ms = -1;
    ::close(fds[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return ms;
}

double FramesMs(app::Session& session, int frames) {
    double start = CpuMs();
    for (int i = 0; i < frames; ++i) session.Frame();
    return CpuMs() - start;
}
}  // namespace

int main() {
    double startUp = -1, first = -1;
    auto startDir = ScratchDir("start");
    for (int i = 0; i < 6; ++i) {
        double ms = StartUpOnce(startDir);
        if (i == 0) {
            first = ms;
        } else if (ms >= 0 && (startUp < 0 || ms < startUp)) {
            startUp = ms;
        }
    }
    std::filesystem::remove_all(startDir);
    if (startUp < 0) {
        std::printf("start-up: n/a (the child did not report)\n");
    } else {
        std::printf(
            "start-up: %.2f frames of budget (%.1f ms; the first start, painting the pictures: %.1f ms)\n",
            startUp / kBudgetMs, startUp, first);
    }

    engine::Log::SetEcho(false);
    auto dir = ScratchDir("load");
    auto session = Boot(dir);
    // The first-start ad and the loading screen, then chapter 1's curtain.
    session->Advance(12);
    constexpr int kFrames = 180;
    for (int n = 1; n <= content::kChapterCount; ++n) {
        std::string map = "Map" + std::to_string(n);
        GameController* controller = GameController::Instance();
        if (!controller) {
            std::printf("chapter load %s: n/a (no game controller)\n", map.c_str());
            continue;
        }
        // Ordinary frames of whatever is on screen now, the fastest of three runs.
        double ordinary = FramesMs(*session, kFrames);
        for (int k = 0; k < 2; ++k) ordinary = std::min(ordinary, FramesMs(*session, kFrames));
        controller->ChooseChapter(n - 1);
        double loading = FramesMs(*session, kFrames);
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (!scene || scene->name() != map) {
            std::printf("chapter load %s: n/a (%s is on screen)\n", map.c_str(),
                        scene ? scene->name().c_str() : "nothing");
            continue;
        }
        double work = std::max(0.0, loading - ordinary);
        std::printf("chapter load %s: %.2f frames of budget (%.1f ms)\n", map.c_str(), work / kBudgetMs,
                    work);
    }
    session.reset();
    std::filesystem::remove_all(dir);
    return 0;
}
