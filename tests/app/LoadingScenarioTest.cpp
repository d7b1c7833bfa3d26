#include <gtest/gtest.h>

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
