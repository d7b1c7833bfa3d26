/*
 * Opens the pause dialog over the in-game screen and checks that game time and audio stop, that
 * the switches write their settings, and that both ways out restore normal speed. The dialog's own
 * animations run on real time, so the tests can wait for them with Seconds while the time scale is
 * 0. Pause opens the dialog and waits for it to finish popping in; the tests then tap its buttons
 * and read the settings, the audio and the clock.
 */
#include "game/items/ChapterFixture.h"

namespace {
class PausePanelTest : public ChapterTest {
  protected:
    PanelPauseGame* Pause() {
        PanelPauseGame* pause = UIManager::ShowPanel<PanelPauseGame>(0);
        // The wait covers the pop-in. Tapping or measuring sooner would meet a dialog that is
        // still moving.
        Seconds(0.3);
        return pause;
    }
    bool Shown(BaseUI* panel) { return panel->gameObject()->activeSelf(); }
};
}  // namespace

TEST_F(PausePanelTest, PauseStopsGameTimeAndAudioUntilContinue) {
    ShowHud();
    AudioManager::PlaySoundOne("Footstep");
    PanelPauseGame* pause = Pause();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(MusicPlaying("BGIngame"));
    EXPECT_FALSE(SoundPlaying("Footstep"));
    EXPECT_NEAR(pause->popup->localScale().x, 1, 0.01f) << "the dialog pops in on real time";
    // Game time is compared exactly: with a scale of 0 a whole real second must add nothing to it.
    const float gameTime = engine::Time::time();
    Seconds(1);
    EXPECT_EQ(engine::Time::time(), gameTime);

    Tap(pause->btnContinue.get());
    // The tap only starts the closing animation; time and audio come back when that ends, within
    // the next 0.3 s.
    EXPECT_EQ(engine::Time::timeScale(), 0) << "not before the dialog has popped out";
    Seconds(0.3);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(MusicPlaying("BGIngame"));
    EXPECT_TRUE(SoundPlaying("Footstep"));
    EXPECT_FALSE(Shown(pause));
    EXPECT_GT(engine::Time::time(), gameTime);
}

TEST_F(PausePanelTest, TheMusicSwitchWritesTheSettingAndContinueAppliesIt) {
    struct Case {
        const char* what;
        bool musicBefore;
        bool ingameAfter;
    } cases[] = {{"off while paused: the paused music stays silent", true, false},
                 {"on while paused: the in-game music starts", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from silence. The setting has to be written before ShowHud, because
        // that is the moment the in-game music starts or stays off.
        AudioManager::StopAll();
        manager->SetMusic(c.musicBefore);
        ShowHud();
        ASSERT_EQ(MusicPlaying("BGIngame"), c.musicBefore);
        PanelPauseGame* pause = Pause();
        EXPECT_EQ(pause->btnStMusic->imgFill->fillAmount(), c.musicBefore ? 1 : 0);
        Tap(pause->btnMusic.get());
        EXPECT_EQ(manager->Music(), !c.musicBefore);
        EXPECT_FALSE(MusicPlaying("BGIngame")) << "the switch starts and stops nothing";
        Seconds(0.2);
        // The fill and knob move over a short animation, so they are read after 0.2 s although the
        // setting changed with the tap. In the first round music goes from on to off: the fill
        // drops from 1 to 0 and the knob ends at valueChanged; the second round ends at the
        // opposite side.
        EXPECT_EQ(pause->btnStMusic->imgFill->fillAmount(), c.musicBefore ? 0 : 1);
        EXPECT_NEAR(pause->btnStMusic->rectHandleArea->localPosition().x,
                    c.musicBefore ? pause->btnStMusic->valueChanged : -pause->btnStMusic->valueChanged,
                    0.01f);
        Tap(pause->btnContinue.get());
        Seconds(0.3);
        EXPECT_EQ(MusicPlaying("BGIngame"), c.ingameAfter);
    }
}

TEST_F(PausePanelTest, ASecondPressDuringTheSwitchAnimationIsIgnored) {
    PanelPauseGame* pause = Pause();
    Tap(pause->btnMusic.get());
    // Without the lock this press would flip the setting straight back to on. It is dropped, and
    // the press after the 0.2 s animation counts again.
    Tap(pause->btnMusic.get());
    EXPECT_FALSE(manager->Music());
    Seconds(0.2);
    Tap(pause->btnMusic.get());
    EXPECT_TRUE(manager->Music());
}

TEST_F(PausePanelTest, TheSoundSwitchClicksOnlyWhenItTurnsSoundOn) {
    PanelPauseGame* pause = Pause();
    Tap(pause->btnSound.get());
    EXPECT_FALSE(manager->Sound());
    EXPECT_FALSE(SoundPlaying("ClickButton"));
    // Lets the switch finish moving, otherwise the next tap would be ignored.
    Seconds(0.2);
    Tap(pause->btnSound.get());
    EXPECT_TRUE(manager->Sound());
    EXPECT_TRUE(SoundPlaying("ClickButton"));
}

TEST_F(PausePanelTest, HomeFromPauseRunsAtNormalSpeedWithTheMapFrozen) {
    // This fixture does not start a map by itself, and the checks at the end need a player and a
    // map to find frozen.
    StartMapWithPlayer();
    ShowHud();
    AdManager* ads = BootAds();
    ASSERT_TRUE(UntilLoaded(ads));
    manager->SetLevelCurrent(2);
    PanelPauseGame* pause = Pause();
    Tap(pause->btnHome.get());
    ASSERT_STREQ(OnScreen(), "interstitial");
    EXPECT_EQ(mediation().AdOnScreen()->info.placement, "button_back_home_pause_lv2");
    mediation().CloseAd();
    Seconds(0.2);
    // Leaving for home must undo the pause's time scale of 0, or the home screen would open with
    // game time stopped.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown(pause));
    EXPECT_FALSE(Shown(UIManager::Panel<PanelGamePlay>()));
    EXPECT_TRUE(Shown(UIManager::Panel<PanelHome>()));
    EXPECT_FALSE(MusicPlaying("BGIngame"));
    EXPECT_FALSE(game->PlayerController()->gameObject()->activeSelf());
    EXPECT_FALSE(map->gameObject()->activeSelf());
}
