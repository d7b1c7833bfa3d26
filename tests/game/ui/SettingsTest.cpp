#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/audio/SynthRecipes.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/TempDirectory.h"
#include "engine/sdk/LinkOpener.h"
#include "engine/sdk/StoreReview.h"
#include "game/audio/AudioManager.h"
#include "game/flow/FlowFixture.h"
#include "game/services/RateAppExt.h"
#include "game/services/StaticClass.h"
#include "game/ui/BtnStSoundMusic.h"
#include "game/ui/PanelRateGame.h"
#include "game/ui/PanelSetting.h"

namespace {
// The home screen's dialogs over the first scene, with the menu music and the click, and the
// data directory (the SDK stand-ins' records and scripts) in a scratch folder.
class SettingsTest : public FlowTest {
  protected:
    // The directory member is already built when this body runs, so its path can be used here. The
    // two clips carry the names the game plays them by; the tests ask for the same names when they
    // check what is playing.
    SettingsTest() {
        engine::DataDirectory::Set(dir.path());
        auto sounds = std::make_shared<AudioConfig>();
        sounds->AudioMusicData = {{"BGMenu", content::SynthRecipes::MusicBox("BGMenu", 4), true}};
        sounds->AudioSoundData = {{"ClickButton", content::SynthRecipes::ButtonClick("ClickButton", 0.2f)}};
        engine::Resources::Register(AudioConfig::kResourceName, sounds);
    }
    // Clears the global data directory before the member that owns the folder is destroyed, so
    // later tests are not left with a path to this one.
    ~SettingsTest() override { engine::DataDirectory::Set({}); }

    PanelSetting* OpenSettings() {
        PanelSetting* settings = UIManager::ShowPanel<PanelSetting>(0);
        Seconds(0.3);  // the drop-in
        return settings;
    }
    // Sends a press and a release at the control's centre with a frame after each, so the two are
    // seen as separate events. The control must sit on a RectTransform, since the cast is
    // unchecked.
    void Tap(engine::Component* control) {
        auto* target = static_cast<engine::RectTransform*>(control->transform());
        int finger = script().TouchDown(target->WorldCenter());
        rt.Step();
        script().TouchUp(finger);
        rt.Step();
    }
    void WriteReviewScript(const std::string& json) {
        std::filesystem::create_directories(dir.path() / "sdk");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything reads it.
        std::ofstream(dir.path() / "sdk" / "review.json") << json;
    }
    // Accepts a null panel and also reports false when a parent is inactive.
    static bool Shown(BaseUI* panel) { return panel && panel->gameObject()->activeInHierarchy(); }
    static bool Music(const char* name) { return AudioManager::GetMusicIsPlaying(name); }
    static float Knob(BtnStSoundMusic* view) { return view->rectHandleArea->localPosition().x; }

    TempDirectory dir;
};
}  // namespace

TEST_F(SettingsTest, TheSwitchViewShowsItsStateAtOnceWithTheKnobMirrored) {
    // When off, the knob sits at valueChanged itself; when on, it sits at the positive distance:
    // -40 gives 40, and 25 gives 25. With a positive value both states therefore share one place
    // and the fill alone tells them apart.
    struct Case {
        bool on;
        float valueChanged, knob, fill;
    } cases[] = {{true, -40, 40, 1}, {false, -40, -40, 0}, {true, 25, 25, 1}, {false, 25, 25, 0}};
    PanelSetting* settings = OpenSettings();
    BtnStSoundMusic* view = settings->btnStMusic.get();
    for (const Case& c : cases) {
        view->valueChanged = c.valueChanged;
        // No frame runs between Init and the checks, so the view has to take its place without
        // animating.
        view->Init(c.on);
        EXPECT_FLOAT_EQ(Knob(view), c.knob);
        EXPECT_FLOAT_EQ(view->imgFill->fillAmount(), c.fill);
    }
}

TEST_F(SettingsTest, TheMusicSwitchStopsTheMenuMusicAndStartsItAgain) {
    AudioManager::PlayMusic("BGMenu");
    PanelSetting* settings = OpenSettings();
    BtnStSoundMusic* view = settings->btnStMusic.get();
    ASSERT_FLOAT_EQ(view->imgFill->fillAmount(), 1);
    Tap(settings->btnMusic.get());
    EXPECT_FALSE(manager->Music());
    // Here the switch acts on the music right away, unlike the one in the pause dialog, which
    // leaves that to Continue.
    EXPECT_FALSE(Music("BGMenu"));
    EXPECT_FALSE(settings->btnMusic->interactable()) << "locked while the switch moves";
    // The button is locked during the animation; a tap before it ends would not turn the music on
    // again.
    Seconds(0.2);
    EXPECT_TRUE(settings->btnMusic->interactable());
    EXPECT_FLOAT_EQ(view->imgFill->fillAmount(), 0);
    EXPECT_FLOAT_EQ(Knob(view), view->valueChanged);
    Tap(settings->btnMusic.get());
    EXPECT_TRUE(manager->Music());
    EXPECT_TRUE(Music("BGMenu"));
}

TEST_F(SettingsTest, TheSoundSwitchClicksOnlyWhenItTurnsSoundOn) {
    PanelSetting* settings = OpenSettings();
    Tap(settings->btnSound.get());
    EXPECT_FALSE(manager->Sound());
    EXPECT_FALSE(AudioManager::GetSoundIsPlaying("ClickButton"));
    // Waits until the switch can be pressed again. The first press left no click behind, so the
    // one heard below comes from the second.
    Seconds(0.2);
    Tap(settings->btnSound.get());
    EXPECT_TRUE(manager->Sound());
    EXPECT_TRUE(AudioManager::GetSoundIsPlaying("ClickButton"));
}

TEST_F(SettingsTest, TheSliderWritesTheSensitivityAtEveryStepAndCloseLiftsTheDialogAway) {
    manager->SetSensitivity(0.5f);
    PanelSetting* settings = OpenSettings();
    EXPECT_FLOAT_EQ(settings->sliderSensitivity->value(), 0.5f);
    // No frame is run between setting the slider and reading the value, so the setting must be
    // written by the change itself.
    for (float v : {0.8f, 1.7f, 2.9f}) {
        settings->sliderSensitivity->SetValue(v);
        EXPECT_FLOAT_EQ(manager->SensitivityCam(), v);
    }
    // A drag along the track, as a finger does it.
    auto* track = static_cast<engine::RectTransform*>(settings->sliderSensitivity->transform());
    const engine::Vector2 centre = track->WorldCenter();
    // Pressing on the track is enough to move the slider: the low value is read before the finger
    // has moved. The frames between down, move and up make sure each position is handled.
    int finger = script().TouchDown({centre.x - 300, centre.y});
    rt.Step();
    const float low = manager->SensitivityCam();
    script().TouchMove(finger, {centre.x + 300, centre.y});
    rt.Step();
    script().TouchUp(finger);
    rt.Step();
    EXPECT_LT(low, 0.6f);
    EXPECT_GT(manager->SensitivityCam(), 2.5f);
    Tap(settings->btnClose.get());
    EXPECT_TRUE(Shown(settings)) << "it rises out first";
    Seconds(0.3);
    EXPECT_FALSE(Shown(settings));
}

TEST_F(SettingsTest, TheStarsLightUpInTurnAndOnlyFiveOpenTheStorePage) {
    PanelRateGame* rate = UIManager::ShowPanel<PanelRateGame>(0);
    // Stars are counted from 0, so index 4 is the fifth star. A star is lit when it shows the
    // yellow sprite.
    auto yellow = [rate](size_t i) { return rate->lstImageStar[i]->sprite == rate->spriteYellowStar; };
    auto tappable = [rate](size_t i) {
        return rate->lstImageStar[i]->GetComponent<engine::Button>()->interactable();
    };
    EXPECT_TRUE(yellow(0));
    EXPECT_FALSE(yellow(1));
    EXPECT_FALSE(tappable(0));
    EXPECT_TRUE(rate->btnLater->gameObject()->activeSelf());
    EXPECT_FALSE(rate->btnContinue->gameObject()->activeSelf());
    // The first star is lit at once and the others follow every 0.1 s, so the fifth is due at 0.4
    // s. At 1.05 s the show is over: all five are dark again and can be tapped.
    Seconds(0.45);
    EXPECT_TRUE(yellow(4)) << "one star each tenth of a second";
    Seconds(0.6);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(yellow(i));
        EXPECT_TRUE(tappable(i));
    }
    // Tapping the fourth star lights it but not the fifth, locks the stars and swaps Later for
    // Continue.
    Tap(rate->lstImageStar[3].get());
    EXPECT_TRUE(yellow(3));
    EXPECT_FALSE(yellow(4));
    EXPECT_FALSE(tappable(0)) << "one rating per showing";
    EXPECT_TRUE(Shown(rate)) << "four stars close nothing";
    EXPECT_TRUE(engine::sdk::LinkOpener::Get().opened().empty());
    EXPECT_TRUE(rate->btnContinue->gameObject()->activeSelf());
    EXPECT_FALSE(rate->btnLater->gameObject()->activeSelf());

    // Showing the dialog again reuses the same panel object, which is why the old pointer stays
    // valid, and it resets the stars for a new rating.
    UIManager::ShowPanel<PanelRateGame>(0);
    Seconds(1.1);
    Tap(rate->lstImageStar[4].get());
    ASSERT_EQ(engine::sdk::LinkOpener::Get().opened().size(), 1u);
    EXPECT_EQ(engine::sdk::LinkOpener::Get().opened()[0], "market://details?id=games.shiver.escape");
    Tap(rate->btnContinue.get());
    EXPECT_FALSE(Shown(rate));
}

TEST_F(SettingsTest, ACompletedReviewStoresIsRateAndAFailedLaunchBlocksTheRestOfTheRun) {
    RateAppExt::FirstLoadReview();
    RateAppExt* rate = RateAppExt::Instance();
    // The request for a review ticket takes a moment; a launch needs that ticket.
    Seconds(0.3);
    ASSERT_TRUE(rate->isReviewAvailable);
    EXPECT_TRUE(engine::Log::Contains("Request successfull"));
    script().PressKey(engine::KeyCode::K);  // the development shortcut
    rt.Step();
    script().ReleaseKey(engine::KeyCode::K);
    Seconds(0.5);
    EXPECT_TRUE(engine::Log::Contains("Show review success full"));
    EXPECT_EQ(engine::Preferences::GetInt(RateAppExt::kRatedKey), 1);
    EXPECT_FALSE(rate->isShowingIAR);
    EXPECT_TRUE(rate->isReviewAvailable) << "a fresh ticket for the next launch";

    WriteReviewScript(R"({"launchError": -100})");
    // The store already holds a configuration by now, so the new script must be loaded explicitly.
    // The default path lies under the scratch folder through the data directory.
    engine::sdk::StoreReview::Get().SetConfig(
        engine::sdk::ReviewConfig::Load(engine::sdk::ReviewConfig::DefaultPath()));
    rate->ShowInAppReview();
    Seconds(0.5);
    EXPECT_TRUE(engine::Log::Contains("Fail to show review: -100"));
    // After a failed launch this flag stays set, and that is what turns away the next call even
    // though the store would succeed again.
    EXPECT_TRUE(rate->isShowingIAR);
    // Removes the earlier success and failure lines, which also contain "Show review" or report on
    // it, so the last check sees the final call alone.
    engine::Log::Clear();
    WriteReviewScript("{}");
    engine::sdk::StoreReview::Get().SetConfig({});
    rate->ShowInAppReview();
    Seconds(0.5);
    EXPECT_FALSE(engine::Log::Contains("Show review")) << "no second dialog in this run";
}

TEST_F(SettingsTest, AFailedRequestIsLoggedWithItsCodeAndTheLaunchWaitsForATicket) {
    // Written before the review service is first used in this test, so no explicit reload follows.
    WriteReviewScript(R"({"requestError": -1})");
    RateAppExt* rate = RateAppExt::Instance();
    // No ticket has been requested yet, so this call has to request one first. The request fails
    // with -1, and since nothing was launched the showing flag stays clear.
    rate->ShowInAppReview();
    Seconds(0.5);
    EXPECT_TRUE(engine::Log::Contains("Request review fail-1"));
    EXPECT_FALSE(rate->isShowingIAR) << "nothing launched without a ticket";
    EXPECT_EQ(engine::Preferences::GetInt(RateAppExt::kRatedKey), 0);
}

TEST_F(SettingsTest, MoreGamesOpensTheStoredLinkOrAsksForAReviewWithoutOne) {
    // Three calls cover the three outcomes: no link falls back to the review, an https link is
    // opened, and a javascript link is refused and logged. That leaves exactly one opened link.
    StaticClass::MoreGame();
    Seconds(0.5);
    EXPECT_EQ(engine::Preferences::GetInt(RateAppExt::kRatedKey), 1) << "no link: the review stands in";
    EXPECT_TRUE(engine::Log::Contains("Show review success full"));
    StaticClass::SetMoreGameLink("https://example.com/more");
    StaticClass::MoreGame();
    StaticClass::SetMoreGameLink("javascript:alert(1)");
    StaticClass::MoreGame();
    ASSERT_EQ(engine::sdk::LinkOpener::Get().opened().size(), 1u);
    EXPECT_EQ(engine::sdk::LinkOpener::Get().opened()[0], "https://example.com/more");
    EXPECT_TRUE(engine::Log::Contains("refused to open \"javascript:alert(1)\""));
}
