#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

using Json = app::Scenario::Json;

namespace {
// The game as the app runs it, headless, for a player past the tutorial, from a chapter.
class GuidanceScenarioTest : public SavedGameTest {
  protected:
    GuidanceScenarioTest() : SavedGameTest("guidance") {}
    void StartAt(int level) {
        Save("player_data", kPastTheTutorial);
        Save("gameplay_data", R"({"Level":)" + std::to_string(level) +
                                  R"(,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1]})");
        Start();
    }
    Json Stored(const std::string& key) {
        session.reset();
        engine::Preferences::Open(Data());
        Json value = Json::parse(engine::Preferences::GetString(key, "{}"));
        engine::Preferences::Close();
        return value;
    }
};
}  // namespace

TEST_F(GuidanceScenarioTest, TheHintTimerOpensTheObstacleHintInMap2AndABoughtHintCarriesThePlayerOverThePit) {
    StartAt(2);
    EXPECT_EQ(Run(ReadScenarioFile("hint-reward.json")), 0) << Last();
    ASSERT_FALSE(lines.empty());
    EXPECT_GT(lines[0]["waited"].get<double>(), 59) << "the built-in minute";
}

TEST_F(GuidanceScenarioTest, ARemoteIntervalOfFiveSecondsOpensTheHintSoonAndContinueOrTheRewardGetsOut) {
    RemoteServes(R"({"Time_Show_Suggest": 5})");
    StartAt(2);
    EXPECT_EQ(Run(R"({"steps": [
        {"until": {"hint": "Overcome obstacles, be careful of falling"}, "seconds": 30},
        {"expect": {"paused": true}},
        {"advance": 0.4},
        {"tap": "UI ROOT/PanelSuggestIngame/popup/btnContinue"},
        {"until": {"hint": "none"}, "seconds": 10},
        {"until": {"paused": false}, "seconds": 10},
        {"until": {"hint": "Overcome obstacles, be careful of falling"}, "seconds": 8},
        {"advance": 0.4},
        {"tap": "UI ROOT/PanelSuggestIngame/popup/btnRewards"},
        {"until": {"ad": "rewarded"}, "seconds": 5},
        {"expect": {"paused": true}},
        {"ad": "watch"},
        {"until": {"active": "UI ROOT/PanelSuggestIngame", "is": false}, "seconds": 5},
        {"expect": {"paused": false}},
        {"advance": 0.5},
        {"expect": {"position": "Player", "near": [0, 2.48, 103], "within": 1}}
    ]})"),
              0)
        << Last();
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines[0]["waited"].get<double>(), 25) << "well before the built-in minute";
    const double second = lines[6]["waited"].get<double>();
    EXPECT_GT(second, 4) << "the timer starts again when the window closes";
    EXPECT_LT(second, 8);
}

TEST_F(GuidanceScenarioTest, WalkingIntoASpeechTriggerShowsEachSubtitleWhileItsVoicePlays) {
    StartAt(2);
    EXPECT_EQ(Run(ReadScenarioFile("speech-walk.json")), 0) << Last();
}

// Map1's narrator speaks each line where it is true: nothing praises a player who walks up the
// hall empty-handed, the praise comes as the key is taken, the hidden key is named at the
// door it opens unless the key is already in hand, and the doors "with the key you picked up"
// come with the silver key.
TEST_F(GuidanceScenarioTest, Map1sNarratorPraisesTheKeyWhenItIsTakenAndNamesItOnlyWhileItIsHidden) {
    for (const char* file : {"map1-narration-key-first.json", "map1-narration-door-first.json"}) {
        SCOPED_TRACE(file);
        session.reset();
        StartAt(1);
        EXPECT_EQ(Run(ReadScenarioFile(file)), 0) << Last();
    }
}

TEST_F(GuidanceScenarioTest, TheSettingsDialogChangesTheSavedProfiles) {
    StartAt(1);
    EXPECT_EQ(Run(ReadScenarioFile("settings.json")), 0) << Last();
    const Json gameplay = Stored("gameplay_data");
    EXPECT_EQ(gameplay["Music"], false) << gameplay.dump();
    EXPECT_EQ(gameplay["Sound"], false);
    const Json player = Stored("player_data");
    EXPECT_GT(player["SensitivityCam"].get<double>(), 1.0) << player.dump();
}
