/*
 * Gives the service tests a scratch data directory, a scripted ad mediation and helpers that build
 * the services and step the runtime. A test first adjusts the script or writes the server file,
 * then calls BootAds and BootRemote, then runs frames until a condition holds. What the analytics
 * wrote is read back from the data directory as JSON lines. Time moves only when a test steps, at
 * 60 frames to the second.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/TempDirectory.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/services/AdManager.h"
#include "game/services/LogEventManager.h"
#include "game/services/RemoteConfigController.h"

inline constexpr const char* kDeclaration =
    R"({"Time_Show_Suggest": 60, "Cooldown_Clawmachine": 30.5, "Time_Load_AOA": 8})";

inline AdsIdSetting LocalIds() {
    AdsIdSetting ids;
    ids.ATTRIBUTION_APP_TOKEN = "app";
    ids.SDK_KEY = "key";
    ids.BANNER_ID = "banner";
    ids.FULL_ID = "full";
    ids.REWARD_ID = "reward";
    ids.AOA_ID = "aoa";
    return ids;
}

// The service objects as the content builds them, on a mediation that leaves ads on screen
// until the test closes them, with the data directory in a scratch folder.
class ServiceTest : public EngineTest {
  protected:
    ServiceTest() {
        // The members exist before this body runs, so the directory is already there. It is set
        // before a test boots a service, which keeps preferences and event files out of the real
        // data directory.
        engine::DataDirectory::Set(dir.path());
        script.headlessAutoClose = false;
    }
    // The body runs before dir is destroyed, so the global setting is reset while the folder it
    // names still exists.
    ~ServiceTest() override { engine::DataDirectory::Set({}); }

    engine::sdk::AdMediation& mediation() { return engine::sdk::AdMediation::Get(); }
    // The runtime in force: a table case may make its own, fresh one.
    static engine::Runtime& RT() { return engine::Runtime::Current(); }
    static void Step() { RT().Step(); }
    static void Seconds(double s) {
        // Rounds to whole frames: 1.4 s is 84 steps, and anything under half a frame is none.
        for (long i = std::lround(s * 60); i > 0; --i) Step();
    }

    AdManager* BootAds(AdsRemoteSetting setting = {}, const std::function<void(AdManager&)>& tweak = {}) {
        // The script is handed over here, so a test has to change it before calling BootAds.
        mediation().SetConfig(script);
        AdManager* ads = nullptr;
        RT().Build([&] {
            auto* go = engine::GameObject::Create("Ad Services");
            ads = go->AddComponent<AdManager>();
            ads->androidSetting = setting;
            ads->androidIdSetting = LocalIds();
            ads->isAutoLoadFull = true;
            // Runs after the settings above, so a test can override any of them.
            if (tweak) tweak(*ads);
            // The event service shares the ad object: without BootAds there is no LogEventManager,
            // and reports are dropped.
            go->AddComponent<LogEventManager>();
        });
        return ads;
    }

    RemoteConfigController* BootRemote(const std::string& declaration = kDeclaration) {
        RemoteConfigController* remote = nullptr;
        RT().Build([&] {
            auto* go = engine::GameObject::Create("API Controller");
            remote = go->AddComponent<RemoteConfigController>();
        });
        remote->Init(declaration);
        return remote;
    }

    // Call it before the fetch starts, in practice before booting. A second call replaces the
    // whole answer.
    void WriteServer(const std::string& json) {
        std::filesystem::create_directories(dir.path() / "sdk");
        std::ofstream(dir.path() / "sdk" / "remote.json") << json;
    }

    // Frames until `done` holds, for at most `seconds`; false when it never did.
    bool Until(const std::function<bool()>& done, double seconds = 30) {
        // The condition is tested before each step, so nothing is stepped when it already holds.
        // The default of 30 s allows 1800 frames, and the last of them is still judged by the
        // final call.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    bool UntilFetched(double seconds = 30) {
        return Until(
            [] {
                // Asks the current instance rather than a captured one, so it also works in a
                // runtime made by a table case, and gives false while there is no controller.
                return RemoteConfigController::Instance() &&
                       RemoteConfigController::Instance()->IsFetchComplete();
            },
            seconds);
    }
    // The SDK is ready and the interstitial and rewarded ads have loaded.
    bool UntilLoaded(AdManager* ads) {
        return Until([ads] { return ads->HaveShowFull() && ads->IsRewardVideoAvailable(); });
    }
    const char* OnScreen() {
        const auto* ad = mediation().AdOnScreen();
        if (!ad) return "none";
        return ad->format == engine::sdk::AdFormat::Interstitial ? "interstitial"
               : ad->format == engine::sdk::AdFormat::Rewarded   ? "rewarded"
                                                                 : "app-open";
    }

    // Expects one JSON value per line, and parse throws on a malformed one. A file that does not
    // exist gives an empty list, which is how tests see that nothing was sent. The ordered type
    // keeps the keys as written, so dump() can be compared as text.
    static std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    std::vector<nlohmann::ordered_json> Events() {
        return ReadLines(dir.path() / engine::sdk::Analytics::kFileName);
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (auto& e : Events()) names.push_back(e["event"]);
        return names;
    }
    int Count(const std::string& name) {
        int n = 0;
        for (auto& e : EventNames()) n += e == name;
        return n;
    }

    TempDirectory dir;
    engine::sdk::AdsConfig script;
};
