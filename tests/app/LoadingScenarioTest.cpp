#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShiverProcess.h"

// A first start: the loading screen comes up, fills to 100 % and goes, and the saved chapter
// (chapter 1 on fresh data) starts under the HUD without the home screen.
TEST(LoadingScenario, AFreshStartFillsTheLoadingScreenThenPlaysChapterOne) {
    ScratchDir dir("loading");
    auto scenario = dir.Write("loading.json", R"({"steps": [
        {"frames": 2},
        {"expect": {"active": "UI ROOT/PanelLoading", "is": true}},
        {"expect": {"text": "UI ROOT/PanelLoading/txtPercentLoading", "equals": "LOADING 0%..."}},
        {"advance": 10},
        {"expect": {"active": "UI ROOT/PanelLoading", "is": false}},
        {"expect": {"text": "UI ROOT/PanelLoading/txtPercentLoading", "equals": "LOADING 100%..."}},
        {"expect": {"log": "CompleteAOA"}},
        {"expect": {"log": "Complete", "match": "line"}},
        {"expect": {"log": "CompleteA", "match": "line", "absent": true}},
        {"expect": {"log": "CompleteA", "match": "prefix"}},
        {"expect": {"scene": "Map1"}},
        {"expect": {"active": "UI ROOT/PanelHome", "is": false}},
        {"expect": {"active": "UI ROOT/PanelGamePlay", "is": true}},
        {"expect": {"playing": "BGIngame"}},
        {"expect": {"playing": "BGMenu", "is": false}}
    ]})");
    auto run = RunShiver("--headless --seed 1 --data-dir '" + (dir.path / "d").string() + "' --scenario '" +
                         scenario + "'");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 15) << run.out;
}

// A scenario that asks for a sound by its name: a malformed step is refused before anything runs.
TEST(LoadingScenario, APlayingStepNeedsASoundName) {
    ScratchDir dir("playing");
    auto scenario = dir.Write("bad.json", R"({"steps": [{"expect": {"playing": 3}}]})");
    auto run =
        RunShiver("--headless --data-dir '" + (dir.path / "d").string() + "' --scenario '" + scenario + "'");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.out.find("\"ok\""), std::string::npos) << "no step ran: " << run.out;
}

// A remote wait past its ceiling, with an app-open ad that never fills: refused, so the
// loading screen waits the declared 8 s, and this start and the next, offline, both play.
TEST(LoadingScenario, ARemoteWaitBeyondItsCeilingIsRefusedAndNeverCached) {
    ScratchDir dir("loading-ceiling");
    const std::filesystem::path data = dir.path / "d";
    std::filesystem::create_directories(data / "sdk");
    dir.Write("d/sdk/ads.json", R"({"appOpen": {"fillRate": 0}})");
    dir.Write("d/sdk/remote.json", R"({"Time_Load_AOA": 1e30})");
    auto scenario = dir.Write("ceiling.json", R"js({"steps": [
        {"until": {"active": "UI ROOT/PanelGamePlay", "is": true}, "seconds": 12},
        {"expect": {"log": "the fetched Time_Load_AOA = \"1e+30\" is refused (beyond its ceiling of 60)"}},
        {"expect": {"pref": "RemoteConfigData_Time_Load_AOA", "equals": "8"}}
    ]})js");
    const std::string args = "--headless --data-dir '" + data.string() + "' --scenario '" + scenario + "'";
    auto first = RunShiver(args);
    EXPECT_EQ(first.exitCode, 0) << first.out;
    std::filesystem::remove(data / "sdk" / "remote.json");
    auto offline = RunShiver(args);
    EXPECT_NE(offline.out.find(R"("step":0,"ok":true)"), std::string::npos) << offline.out;
}
