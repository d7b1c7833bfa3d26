/*
 * Builds a scenario as text, one expectation for the root and one per panel, runs it through the
 * headless game in a process of its own, and judges the run by its exit code and the lines it
 * prints.
 */
#include <gtest/gtest.h>

#include "ShiverProcess.h"

// Boots the game and checks that the root canvas holds every screen, all hidden.
TEST(PanelsScenario, BootMakesTheRootWithEveryPanelHidden) {
    const char* panels[] = {"PanelLoading",    "PanelHome",     "PanelSetting",       "PanelLoadScene",
                            "PanelTransition", "PanelGamePlay", "PanelPauseGame",     "PanelWin",
                            "PanelLose",       "PanelRateGame", "PanelSuggestIngame", "PanelTextSpeech",
                            "PanelTutorials"};
    std::string steps = R"({"steps": [{"expect": {"active": "UI ROOT", "is": true}})";
    for (const char* p : panels)
        steps += std::string(R"(, {"expect": {"active": "UI ROOT/)") + p + R"(", "is": false}})";
    steps += "]}";
    ScratchDir dir("panels");
    auto scenario = dir.Write("panels.json", steps);
    auto run =
        RunShiver("--headless --data-dir '" + (dir.path / "d").string() + "' --scenario '" + scenario + "'");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // One line per step: 1 for the root and 13 for the panels make 14, so a panel added to the
    // list raises this number too.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 14) << run.out;
}
