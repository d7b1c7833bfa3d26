#include "app/Session.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PictureCache.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/data/DataManager.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/startup/GameStartup.h"

namespace app {
namespace {
// Signals are the process's, not a run's: the handler can only leave a number behind.
volatile std::sig_atomic_t pendingSignal = 0;
void OnSignal(int signal) {
    pendingSignal = signal;
}
constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};
}  // namespace

Session::Session(const Options& options, bool realTime) {
    pendingSignal = 0;
    for (int signal : kQuitSignals) std::signal(signal, OnSignal);
    std::unique_ptr<engine::Clock> clock;
    if (realTime) {
        clock = std::make_unique<engine::RealClock>();
    } else {
        clock = std::make_unique<engine::ManualClock>();
    }
    runtime_ = std::make_unique<engine::Runtime>(std::move(clock));
    if (!options.dataDir.empty()) engine::DataDirectory::Set(options.dataDir);
    dataDir_ = engine::DataDirectory::Get().string();
    engine::DataDirectoryLock::Attempt lock = engine::DataDirectoryLock::Acquire(dataDir_);
    // Two games on one save would each overwrite what the other wrote.
    if (lock.inUse) throw FolderInUse{lock.error + "; this one stops"};
    lock_ = std::move(lock.lock);
    if (lock_) {
        engine::Preferences::Open(dataDir_);
        engine::PictureCache::SetFolder((std::filesystem::path(dataDir_) / "cache" / "pictures").string());
    } else {
        // Unlocked, the file could be another game's at any moment: the game plays on with the
        // store in memory, as for any store it cannot open, rather than not at all.
        engine::Log::Error(lock.error +
                           "; playing on with the store in memory, nothing of this run is saved");
    }
    if (options.seed) {
        // Both generators: the engine's and the game's own.
        engine::Random::InitState(*options.seed);
        CalculationExtensions::Seed(*options.seed);
    }
    if (!options.remoteConfig.empty()) engine::sdk::RemoteConfig::Get().SetServerFile(options.remoteConfig);
    content::RegisterAll();
    if (!options.scene.empty() && !engine::SceneManager::IsRegistered(options.scene)) {
        // Nothing has started yet: put back what was taken before saying so.
        engine::Preferences::Close();
        for (int signal : kQuitSignals) std::signal(signal, SIG_DFL);
        throw std::runtime_error("no scene \"" + options.scene + "\" to open (try TestAI)");
    }
    GameStartup::Begin();
    if (!options.scene.empty()) engine::SceneManager::LoadScene(options.scene);
}

Session::~Session() {
    Quit();
    GameStartup::End();
    runtime_.reset();
    engine::Preferences::Close();
    engine::PictureCache::SetFolder("");
    lock_.reset();
    for (int signal : kQuitSignals) std::signal(signal, SIG_DFL);
}

void Session::Frame() {
    if (auto* manual = runtime_->manualClock()) manual->Advance(kFrameTime);
    runtime_->Frame();
    ++frames_;
    if (const int signal = pendingSignal) {
        pendingSignal = 0;
        Quit();
        throw Interrupted{signal, SaveReport()};
    }
}

std::string Session::SaveReport() {
    if (!engine::Preferences::IsOpen()) return "nothing saved: the store is in memory only";
    // A full disk refuses the quit's writes after the store opened; saying "saved" then would
    // let the player close a game whose progress is gone.
    if (!DataManager::ProgressSaved()) return "progress not saved: the store refused the write";
    return "progress saved";
}

void Session::Advance(double seconds) {
    // Rounded so that "advance 1" is exactly 60 frames despite the binary fraction.
    auto frames = static_cast<long>(std::llround(seconds / kFrameTime));
    for (long i = 0; i < frames; ++i) Frame();
}

void Session::Quit() {
    if (quit_) return;
    // Set before notifying, so a handler that calls Quit again returns at once.
    quit_ = true;
    runtime_->NotifyQuit();
}

}  // namespace app
