#pragma once
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/prefs/DataDirectoryLock.h"
#include "engine/runtime/Runtime.h"

namespace app {

// One run of the game: the engine runtime, the preference store and the game's start-up,
// torn down in the reverse order with the quit notification first.
class Session {
  public:
    // Thrown out of Frame when SIGINT, SIGTERM or SIGHUP arrived, after the quit notification
    // has saved what there is to save; whatever loop the run mode is in ends with it.
    struct Interrupted {
        int signal;
        std::string saved;  // SaveReport() after the quit notification
    };
    // Another game holds the data folder; this one says so and stops before touching it.
    struct FolderInUse {
        std::string message;
    };

    // realTime: frames follow the wall clock (the interactive app); otherwise every frame is
    // exactly 1/60 s of simulated time.
    Session(const Options& options, bool realTime);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    const std::string& dataDir() const { return dataDir_; }
    // One simulated frame of 1/60 s (or a real frame on the real clock).
    void Frame();
    // Frames of 1/60 s until `seconds` of simulated time have passed.
    void Advance(double seconds);
    // Raises the quit notification once; later calls do nothing.
    void Quit();
    bool quit() const { return quit_; }
    // What became of the player's progress, said as the last line of a run: "progress saved",
    // or why not (the store in memory only, or the store refusing the write).
    static std::string SaveReport();
    int framesRun() const { return frames_; }

    static constexpr double kFrameTime = 1.0 / 60.0;

  private:
    std::unique_ptr<engine::DataDirectoryLock> lock_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::string dataDir_;
    bool quit_ = false;
    int frames_ = 0;
};

}  // namespace app
