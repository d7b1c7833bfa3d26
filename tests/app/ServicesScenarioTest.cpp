/*
 * Runs the built program against scripted ads and remote settings and checks what it shows, stores
 * and logs. Each test prepares a scratch data directory, with optional files under sdk/ that
 * control the ad and remote services, then runs a scenario and inspects the exit code and output.
 * The analytics and attribution files are read after the program has exited. Steps are numbered
 * from 0; a failed step ends the run with code 1, while a malformed one is refused with code 2
 * before any step runs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "ShiverProcess.h"

namespace {
std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// Standard error as well: the error lines are part of what these runs promise.
ProcessResult RunWithErrors(const std::string& args) {
    return RunCommand(std::string(SHIVER_BINARY) + " " + args + " 2>&1");
}

// Reads the log as one JSON object per line and keeps the event names in file order. A missing
// file gives an empty list, while a line that is not JSON, or has no event name, throws and so
// fails the test.
std::vector<std::string> EventNames(const std::filesystem::path& data) {
    std::vector<std::string> names;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["event"]);
    return names;
}

// A first start: the app-open ad, then the banner the loading screen asks for as it hands over to
// chapter 1, whose start is reported last.
const std::vector<std::string> kFirstStartEvents = {"show_aoa_ads", "ad_impression", "show_aoa_ads_sucess",
                                                    "ad_impression", "level_start"};
}  // namespace

TEST(ServicesScenario, ARemoteValueIsFetchedCachedAndTheFirstStartAdIsOffered) {
    ScratchDir dir("services-remote");
    auto data = dir.path / "data";
    // Sets only one value. The scenario then expects 45 for it and still 60 for the cooldown,
    // which shows that a fetched file is laid over the defaults and does not replace them all.
    auto remote = dir.Write("remote.json", R"({"Time_Show_Suggest": 45})");
    auto scenario = dir.Write("s.json", R"({"steps": [
        {"advance": 2},
        {"expect": {"ad": "app-open"}},
        {"advance": 8},
        {"expect": {"ad": "banner"}},
        {"expect": {"pref": "RemoteConfigData_Time_Show_Suggest", "equals": "45"}},
        {"expect": {"pref": "RemoteConfigData_Cooldown_Clawmachine", "equals": "60"}},
        {"expect": {"event": "show_aoa_ads", "params": {"placement": "first_open"}}},
        {"expect": {"events": ["show_aoa_ads", "ad_impression", "show_aoa_ads_sucess"]}}
    ]})");
    auto run = RunShiver("--headless --data-dir " + Quoted(data) + " --remote-config " + Quoted(remote) +
                         " --scenario " + Quoted(scenario));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // Compares the complete list, so an extra, repeated or missing event fails here.
    EXPECT_EQ(EventNames(data), kFirstStartEvents) << "every event once, in the order asked";
    std::ifstream attribution(data / "attribution.jsonl");
    std::string record;
    // Only the first record is read; it has to be the opening ad's.
    ASSERT_TRUE(std::getline(attribution, record));
    EXPECT_EQ(nlohmann::json::parse(record)["placement"], "first_open");
}

TEST(ServicesScenario, OfflineTheDefaultsServeNothingIsLostAndNothingHangs) {
    ScratchDir dir("services-offline");
    auto data = dir.path / "data";
    auto scenario = dir.Write("s.json", R"({"steps": [
        {"advance": 10},
        {"expect": {"ad": "banner"}},
        {"expect": {"pref": "RemoteConfigData_Time_Show_Suggest", "equals": "60"}},
        {"expect": {"pref": "RemoteConfigData_Time_Load_AOA", "equals": "8"}},
        {"expect": {"log": "working offline"}},
        {"expect": {"events": ["show_aoa_ads", "ad_impression", "show_aoa_ads_sucess"]}}
    ]})");
    // No remote settings file is given, so the values expected above, 60 and 8, are the built-in
    // ones. Standard error is included because the loop below searches it for error lines.
    auto run = RunWithErrors("--headless --data-dir " + Quoted(data) + " --scenario " + Quoted(scenario));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // A line fails only if it starts with [error] and also names one of the services; plain
    // notices such as the offline message are allowed.
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        for (const char* service : {"remote", "Remote", "ads", "Ad", "analytics", "attribution"})
            EXPECT_FALSE(line.rfind("[error]", 0) == 0 && line.find(service) != std::string::npos)
                << "offline is no error: " << line;
    EXPECT_EQ(EventNames(data), kFirstStartEvents);
    // A second offline run starts from what the first one cached and adds its own first-start ad.
    auto again = RunShiver("--headless --data-dir " + Quoted(data) + " --scenario " + Quoted(scenario));
    EXPECT_EQ(again.exitCode, 0) << again.out;
    // The event log is appended to across runs, so two identical starts leave twice five events,
    // 10 in all.
    EXPECT_EQ(EventNames(data).size(), 2 * kFirstStartEvents.size());
}

TEST(ServicesScenario, UnusableSdkFilesAreReportedAndTheBuiltInValuesServe) {
    struct Case {
        const char* what;
        const char* ads;     // sdk/ads.json, null: none
        const char* remote;  // sdk/remote.json, null: none
        const char* mentions;
    } cases[] = {
        {"empty ad script", "", nullptr, "ads.json is empty"},
        {"malformed ad script", "{\"rewarded\": {", nullptr, "not JSON"},
        {"ad script of the wrong types", R"({"appOpen": {"fillRate": "all"}})", nullptr, "appOpen.fillRate"},
        {"empty server", nullptr, "", "remote.json is empty"},
        {"malformed server", nullptr, "{\"Time_Show_Suggest\": ", "not JSON"},
        {"server of the wrong shape", nullptr, "[45]", "not an object"},
        {"a remote ad setting that is not JSON", nullptr, R"({"test_android": "{IsUseAppOpenAd"})",
         "not a valid ad setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case and removed at the end of the loop body, so one case's bad file
        // and cached settings cannot reach the next.
        ScratchDir dir("services-bad");
        auto data = dir.path / "data";
        // An ofstream does not create directories, so the sdk folder has to exist before the files
        // are written.
        std::filesystem::create_directories(data / "sdk");
        // Tests the pointer, not the text: null writes no file, while an empty string writes an
        // empty file, which is a case of its own.
        if (c.ads) std::ofstream(data / "sdk" / "ads.json") << c.ads;
        if (c.remote) std::ofstream(data / "sdk" / "remote.json") << c.remote;
        auto scenario = dir.Write("s.json", R"({"steps": [
            {"advance": 10},
            {"expect": {"ad": "banner"}},
            {"expect": {"events": ["show_aoa_ads", "ad_impression", "show_aoa_ads_sucess"]}}
        ]})");
        auto run = RunWithErrors("--headless --data-dir " + Quoted(data) + " --scenario " + Quoted(scenario));
        // A bad file must be reported but must not stop the game, so the scenario still has to
        // reach the banner with its usual events.
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find(c.mentions), std::string::npos) << run.out;
    }
}

TEST(ServicesScenario, AdStepsActOnTheAdOnScreen) {
    ScratchDir dir("services-steps");
    auto data = dir.path / "data";
    std::filesystem::create_directories(data / "sdk");
    // Headless runs normally close the ad by themselves. With that turned off it is still up after
    // 3 + 20 s, and only the close step ends it.
    std::ofstream(data / "sdk" / "ads.json") << R"({"headlessAutoClose": false})";
    auto scenario = dir.Write("s.json", R"({"steps": [
        {"advance": 3},
        {"expect": {"ad": "app-open"}},
        {"advance": 20},
        {"expect": {"ad": "app-open"}},
        {"ad": "click"},
        {"ad": "close"},
        {"frames": 2},
        {"expect": {"ad": "banner"}},
        {"expect": {"event": "show_aoa_ads_click", "params": {"placement": "first_open"}}},
        {"expect": {"log": "StartCompleteMethod"}},
        {"ad": "close"}
    ]})");
    auto run = RunShiver("--headless --data-dir " + Quoted(data) + " --scenario " + Quoted(scenario));
    // The last step is meant to fail. Since a run stops at its first failure, a failure reported
    // at step 10 also proves that steps 0 to 9 passed, including the click that left the ad open
    // for the close.
    EXPECT_EQ(run.exitCode, 1) << "a banner has no close button: closing it fails: " << run.out;
    EXPECT_NE(run.out.find(R"({"step":10,"ok":false,"ad":"close","format":"banner"})"), std::string::npos)
        << run.out;
}

TEST(ServicesScenario, WatchSitsTheAdOutAndMismatchesSayWhatWasThere) {
    ScratchDir dir("services-watch");
    auto data = dir.path / "data";
    std::filesystem::create_directories(data / "sdk");
    // Automatic closing is off and the ad lasts 4 s, so it is the watch step that must carry the
    // run to the end of the ad.
    std::ofstream(data / "sdk" / "ads.json") << R"({"headlessAutoClose": false, "appOpen": {"length": 4}})";
    auto scenario = dir.Write("s.json", R"({"steps": [
        {"advance": 3},
        {"ad": "watch"},
        {"expect": {"ad": "none"}},
        {"expect": {"events": ["show_aoa_ads_sucess", "show_aoa_ads"]}}
    ]})");
    auto run = RunShiver("--headless --data-dir " + Quoted(data) + " --scenario " + Quoted(scenario));
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // Shows that the watch step itself succeeded, so the exit code of 1 comes from a later step.
    EXPECT_NE(run.out.find(R"({"step":1,"ok":true,"ad":"watch","format":"app-open"})"), std::string::npos)
        << run.out;
    // The last step asks for two events in the wrong order. It has to fail and report the events
    // in the order they were logged.
    EXPECT_NE(run.out.find(R"("actual":["show_aoa_ads","ad_impression","show_aoa_ads_sucess"])"),
              std::string::npos)
        << run.out;
}

TEST(ServicesScenario, MalformedServiceStepsAreRefusedBeforeAnythingRuns) {
    const char* steps[] = {
        R"({"ad": "smash"})",
        R"({"ad": 1})",
        R"({"expect": {"ad": "popup"}})",
        R"({"expect": {"event": 3}})",
        R"({"expect": {"event": "x", "params": [1]}})",
        R"({"expect": {"events": "show_aoa_ads"}})",
        R"({"expect": {"events": ["a", 2]}})",
    };
    ScratchDir dir("services-malformed");
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        // A valid step comes first so that the error must name step 1: the number is the position
        // in the list, not a fixed text.
        auto path = dir.Write("bad.json", std::string(R"({"steps": [{"frames": 1}, )") + step + "]}");
        auto run =
            RunWithErrors("--headless --data-dir " + Quoted(dir.path / "d") + " --scenario " + Quoted(path));
        // Code 2 and not 1: the text is refused as a whole, so the valid first step does not run
        // either.
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find("step 1"), std::string::npos) << run.out;
    }
}
