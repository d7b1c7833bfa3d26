/*
 * Plays a chapter with the in-game controls on screen and checks them through the input system,
 * the player's speed, the audio and the ad service. Touches go in at screen points and raycasts
 * tell which control takes them. The boost path runs from the button through a rewarded ad to a
 * timed doubling of the player's speed, with an overlay circle that blocks the button meanwhile.
 * Other tests cover when the controls and the look lesson appear, the pause screen, the music, and
 * hiding the controls in mid-touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/TempDirectory.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/flow/FlowFixture.h"
#include "game/items/ItemUIControl.h"
#include "game/services/AdManager.h"
#include "game/services/LogEventManager.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelLoadScene.h"
#include "game/ui/PanelPauseGame.h"
#include "game/ui/PanelTutorials.h"
#include "game/ui/SpeedUpX2.h"

using engine::Vector2;

namespace {
// The game's HUD over a small test chapter with a real player, and the ad service on a
// mediation that leaves ads on screen until the test closes them.
class HudTest : public FlowTest {
  protected:
    // The data directory, the sounds and the finished tutorial are set before the chapter starts,
    // because starting it brings up the HUD with its music and controls. The panel pointer is
    // fetched last, once the chapter is running.
    HudTest() {
        engine::DataDirectory::Set(dir.path());
        auto clicks = std::make_shared<AudioConfig>();
        clicks->AudioSoundData = {{"ClickButton", content::SynthRecipes::ButtonClick("ClickButton", 0.2f)}};
        clicks->AudioMusicData = {{"BGIngame", content::SynthRecipes::MusicBed("BGIngame", 4), true}};
        engine::Resources::Register(AudioConfig::kResourceName, clicks);
        manager->SetTutorials(true);
        StartChapter(1);
        hud = UIManager::Panel<PanelGamePlay>();
    }
    // Runs before the member dir is destroyed, so the engine lets go of the temporary directory
    // while it still exists.
    ~HudTest() override { engine::DataDirectory::Set({}); }

    // Sets up the mediation script before the ad manager is created, then gives the manager its
    // key and reward id inside the build step.
    AdManager* BootAds() {
        engine::sdk::AdsConfig script;
        script.headlessAutoClose = false;
        engine::sdk::AdMediation::Get().SetConfig(script);
        AdManager* ads = nullptr;
        rt.Build([&] {
            auto* go = engine::GameObject::Create("Ad Services");
            ads = go->AddComponent<AdManager>();
            ads->androidIdSetting.SDK_KEY = "key";
            ads->androidIdSetting.REWARD_ID = "reward";
            go->AddComponent<LogEventManager>();
        });
        // The rewarded ad takes some frames to become available. The limit of 600 makes an ad that
        // never loads fail the check below instead of hanging the test.
        for (int i = 0; i < 600 && !ads->IsRewardVideoAvailable(); ++i) rt.Step();
        EXPECT_TRUE(ads->IsRewardVideoAvailable());
        return ads;
    }

    // Names what a finger at this point would touch, so a control covered by another counts as
    // unreachable.
    static engine::GameObject* HitAt(Vector2 screen) {
        return engine::EventSystem::Current().Raycast(screen);
    }
    static Vector2 CentreOf(const engine::Ref<engine::Button>& button) {
        return static_cast<engine::RectTransform*>(button->transform())->WorldCenter();
    }
    // Press and release fall in separate frames, and the point is given rather than the button, so
    // a tap can land on whatever covers the button.
    void Tap(Vector2 at) {
        int finger = script().TouchDown(at);
        rt.Step();
        script().TouchUp(finger);
        rt.Step();
    }
    static bool Shown(BaseUI* panel) { return panel && panel->gameObject()->activeInHierarchy(); }
    static bool Active(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeInHierarchy(); }

    TempDirectory dir;
    PanelGamePlay* hud = nullptr;
};
}  // namespace

TEST_F(HudTest, TheHudComesUpWhileTheCurtainIsStillDark) {
    UIManager::HidePanel<PanelGamePlay>();
    // The argument is an index counted from zero, so 1 loads Map2.
    game->ChooseChapter(1);
    auto* curtain = UIManager::Panel<PanelLoadScene>();
    int frames = 0;
    while (!Shown(hud) && frames++ < 120) rt.Step();
    // The loop stops at the first frame in which the HUD shows, so the curtain is measured at that
    // very moment. The 120 frames bound the wait.
    ASSERT_TRUE(Shown(hud));
    EXPECT_FLOAT_EQ(curtain->Group->alpha, 1) << "the player sees the HUD only as the curtain lifts";
    EXPECT_EQ(ActiveScene(), "Map2");
}

TEST_F(HudTest, ControlsSitWhereALandscapeGripReachesThem) {
    // Positions are fractions of a 1920 by 1080 screen with the origin at the lower left.
    const float w = 1920, h = 1080;
    struct Case {
        const char* what;
        Vector2 at;
        const char* hit;
    } cases[] = {
        {"lower left", {0.1f * w, 0.15f * h}, "floatingJoystick"},
        {"centre", {0.5f * w, 0.5f * h}, "fixedTouchField"},
        {"upper left", {0.3f * w, 0.7f * h}, "fixedTouchField"},
        {"right middle, above the buttons", {0.9f * w, 0.4f * h}, "fixedTouchField"},
        {"jump", CentreOf(hud->btnJump), "btnJump"},
        {"boost", CentreOf(hud->btnSpeedUp), "btnSpeedUp"},
        {"pause", CentreOf(hud->btnPauseGame), "btnPauseGame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* hit = HitAt(c.at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name, c.hit);
    }
    struct Corner {
        const char* what;
        Vector2 at;
        bool right, top;
    } corners[] = {{"jump", CentreOf(hud->btnJump), true, false},
                   {"boost", CentreOf(hud->btnSpeedUp), true, false},
                   {"pause", CentreOf(hud->btnPauseGame), true, true}};
    for (const auto& c : corners) {
        SCOPED_TRACE(c.what);
        // Comparing with the flags tests both outcomes. The limits are x = 1248, y = 810 for the
        // top and y = 378 for the bottom; a button between 378 and 810 fails either way, since it
        // is neither high nor low.
        EXPECT_EQ(c.at.x > 0.65f * w, c.right);
        EXPECT_EQ(c.at.y > 0.75f * h, c.top);
        EXPECT_EQ(c.at.y < 0.35f * h, !c.top);
    }
}

TEST_F(HudTest, WithoutTheTutorialDoneTheControlsWaitAndTheLookLessonComesAfterItsDelay) {
    struct Case {
        bool tutorialDone;
        bool controls;
        bool lesson;
    } cases[] = {{true, true, false}, {false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorialDone ? "tutorial done" : "first time");
        // Hidden first so that a lesson seen later in the round was brought up by this showing of
        // the HUD.
        UIManager::HidePanel<PanelTutorials>();
        manager->SetTutorials(c.tutorialDone);
        UIManager::ShowPanel<PanelGamePlay>(0);
        EXPECT_EQ(hud->floatingJoystick->gameObject()->activeSelf(), c.controls);
        EXPECT_EQ(Active(hud->btnJump), c.controls);
        EXPECT_EQ(Active(hud->btnSpeedUp), c.controls);
        EXPECT_TRUE(Active(hud->btnPauseGame)) << "pause is always there";
        // Looks 0.1 s before the delay ends and again 0.1 s after it.
        Seconds(PanelGamePlay::kTutorialDelay - 0.1);
        EXPECT_FALSE(Shown(UIManager::Panel<PanelTutorials>()));
        Seconds(0.2);
        EXPECT_EQ(Shown(UIManager::Panel<PanelTutorials>()), c.lesson);
    }
}

TEST_F(HudTest, ShowingTheHudAgainRestartsTheWaitForTheLookLesson) {
    manager->SetTutorials(false);
    UIManager::ShowPanel<PanelGamePlay>(0);
    Seconds(3);
    UIManager::ShowPanel<PanelGamePlay>(0);
    // Six seconds after the first showing but three after the second, so a wait that had not been
    // restarted would have shown the lesson by now. The further 1.7 s make 4.7 s, just past the
    // delay.
    Seconds(3);
    EXPECT_FALSE(Shown(UIManager::Panel<PanelTutorials>())) << "4.6 s from the second showing, not the first";
    Seconds(1.7);
    EXPECT_TRUE(Shown(UIManager::Panel<PanelTutorials>()));
}

TEST_F(HudTest, ARewardedBoostDoublesTheSpeedForFifteenSecondsWhileTheCircleBlocksTheButton) {
    AdManager* ads = BootAds();
    // Taken before the boost, as the later checks compare against this value.
    const float base = Movement()->speed;
    Tap(CentreOf(hud->btnSpeedUp));
    ASSERT_NE(engine::sdk::AdMediation::Get().AdOnScreen(), nullptr);
    EXPECT_EQ(engine::sdk::AdMediation::Get().AdOnScreen()->info.placement, "button_speed_up_lv1");
    // The reward is earned by watching for the ad's full length; the ad then stays until it is
    // closed here, and two frames let the result reach the boost.
    Seconds(engine::sdk::AdsConfig{}.rewarded.length + 0.2);
    engine::sdk::AdMediation::Get().CloseAd();
    Frames(2);
    EXPECT_FLOAT_EQ(Movement()->speed, 2 * base);
    EXPECT_TRUE(hud->speedUpX2->panelGreen->activeSelf());
    // Half of the 15 s boost, so the circle should be half full. The tolerance covers the few
    // frames run around it.
    Seconds(7.5);
    EXPECT_NEAR(hud->speedUpX2->imgCircleSpeedUpX2->fillAmount(), 0.5f, 0.02f) << "drains evenly";
    EXPECT_EQ(HitAt(CentreOf(hud->btnSpeedUp))->name, "imgCircleSpeedUpX2") << "the circle takes the tap";
    Tap(CentreOf(hud->btnSpeedUp));
    EXPECT_EQ(engine::sdk::AdMediation::Get().AdOnScreen(), nullptr) << "no second ad during a boost";
    // 7.5 + 7.6 = 15.1 s, just past the end of the boost.
    Seconds(7.6);
    EXPECT_FLOAT_EQ(Movement()->speed, base);
    EXPECT_FLOAT_EQ(hud->speedUpX2->imgCircleSpeedUpX2->fillAmount(), 0);
    EXPECT_FALSE(hud->speedUpX2->panelGreen->activeSelf());
    EXPECT_EQ(HitAt(CentreOf(hud->btnSpeedUp))->name, "btnSpeedUp") << "usable again";
    (void)ads;
}

TEST_F(HudTest, AnAdClosedBeforeItsRewardStartsNoBoost) {
    BootAds();
    const float base = Movement()->speed;
    Tap(CentreOf(hud->btnSpeedUp));
    ASSERT_NE(engine::sdk::AdMediation::Get().AdOnScreen(), nullptr);
    // Closed without waiting for the ad's length, so no reward has been earned. The second that
    // follows gives a wrongly granted boost time to show.
    engine::sdk::AdMediation::Get().CloseAd();
    Seconds(1);
    EXPECT_FLOAT_EQ(Movement()->speed, base);
    EXPECT_FALSE(hud->speedUpX2->panelGreen->activeSelf());
    EXPECT_EQ(HitAt(CentreOf(hud->btnSpeedUp))->name, "btnSpeedUp");
}

TEST_F(HudTest, TwoBoostsNeverCompound) {
    const float base = Movement()->speed;
    // Started directly, without an ad, since this test is about the speed and the timer.
    hud->speedUpX2->StartSpeedUp();
    Seconds(5);
    // A revive shows the HUD anew: its overlay is reset and the button works mid-boost.
    UIManager::ShowPanel<PanelGamePlay>(0);
    EXPECT_EQ(HitAt(CentreOf(hud->btnSpeedUp))->name, "btnSpeedUp");
    hud->speedUpX2->StartSpeedUp();
    EXPECT_FLOAT_EQ(Movement()->speed, 2 * base) << "twice the base, not twice the boost";
    // The first boost would have ended 10 s after the second began. Still being at double speed
    // after 14.9 s shows that its timer no longer counts, and 0.2 s later the second one ends.
    Seconds(14.9);
    EXPECT_FLOAT_EQ(Movement()->speed, 2 * base) << "the second boost runs its full time";
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Movement()->speed, base);
    EXPECT_FALSE(hud->speedUpX2->panelGreen->activeSelf());
    // The speed to double must be the base again: with a base of 5 it gives 10, where a boosted
    // value kept by mistake would give 20.
    hud->speedUpX2->StartSpeedUp();
    EXPECT_FLOAT_EQ(Movement()->speed, 2 * base) << "a boost after a boost starts from the base again";
}

TEST_F(HudTest, PauseComesUpBeforeItsClickSoThePauseDoesNotSwallowTheClick) {
    Tap(CentreOf(hud->btnPauseGame));
    EXPECT_TRUE(Shown(UIManager::Panel<PanelPauseGame>()));
    // The click must be playing although the pause screen is up, while the in-game music is held.
    EXPECT_TRUE(AudioManager::GetSoundIsPlaying("ClickButton"));
    EXPECT_FALSE(AudioManager::GetMusicIsPlaying("BGIngame")) << "the pause screen holds the music";
}

TEST_F(HudTest, TheInGameMusicStartsWithTheHudAndIsNotRestartedByIt) {
    ASSERT_TRUE(AudioManager::GetMusicIsPlaying("BGIngame"));
    Seconds(1);
    // Playback position of the running music. A restart by the next showing would drop it back to
    // the start, below this value.
    const float position = AudioManager::MusicSources().at("BGIngame").front()->time();
    UIManager::ShowPanel<PanelGamePlay>(0);
    EXPECT_GE(AudioManager::MusicSources().at("BGIngame").front()->time(), position);
    // With nothing playing, showing the HUD has to start the music again, so leaving it alone
    // applies just to music that is already running.
    AudioManager::StopAllMusic();
    UIManager::ShowPanel<PanelGamePlay>(0);
    EXPECT_TRUE(AudioManager::GetMusicIsPlaying("BGIngame"));
}

TEST_F(HudTest, TheEyeButtonTogglesTheMainControlsAndHidingStopsTheStickAndTheLook) {
    // The eye button hides mainUI but stays usable itself, as the second tap brings the controls
    // back. With the jump button gone, the same point reaches the look field behind it.
    Tap(CentreOf(hud->btnActiveUI));
    EXPECT_FALSE(hud->mainUI->activeSelf());
    EXPECT_EQ(HitAt(CentreOf(hud->btnJump))->name, "fixedTouchField") << "looking still works";
    Tap(CentreOf(hud->btnActiveUI));
    EXPECT_TRUE(hud->mainUI->activeSelf());

    // The finger stays down through the checks below, so the stick must return to zero because it
    // was stopped, not because it was released.
    int finger = HoldStick({1, 0});
    EXPECT_GT(hud->floatingJoystick->Horizontal(), 0.5f);
    hud->ActiveUIGame(false);
    hud->StopJoystickAndTouchField();
    EXPECT_FALSE(hud->floatingJoystick->background->gameObject()->activeSelf());
    EXPECT_EQ(hud->floatingJoystick->Direction(), Vector2::zero());
    EXPECT_FALSE(hud->fixedTouchField->pressed);
    // Lifted after the stop, and before the controls return, so no touch is left over from the
    // hidden HUD.
    Release(finger);
    hud->ActiveUIGame(true);
    EXPECT_TRUE(hud->uiGame->activeSelf());
}
