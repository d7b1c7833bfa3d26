/*
 * Shows the lose screen over a running chapter and checks what it stops, what it pictures and how
 * the player leaves it. The fixture starts the map and the HUD, so each test begins with the
 * in-game state that the panel has to freeze. From there one path revives the player through a
 * rewarded ad and the other goes home through an interstitial. Both are followed by tapping a
 * button, closing the ad on the fake mediation and letting some time pass before the state is
 * read.
 */
#include "content/ui/ScreenPictures.h"
#include "game/items/ChapterFixture.h"

namespace {
class LosePanelTest : public ChapterTest {
  protected:
    LosePanelTest() {
        StartMapWithPlayer();
        ShowHud();
    }
    // A duration of 0 shows the panel without a fade; the extra frame lets the effects of showing
    // it settle before a test reads them.
    PanelLose* ShowLose() {
        PanelLose* lose = UIManager::ShowPanel<PanelLose>(0);
        Step();
        return lose;
    }
    // These helpers read the object's own active flag, not that of its parents, because freezing
    // is checked on the player and the map separately.
    bool PlayerActive() { return game->PlayerController()->gameObject()->activeSelf(); }
    bool MapActive() { return map->gameObject()->activeSelf(); }
    bool Shown(BaseUI* panel) { return panel->gameObject()->activeSelf(); }
};
}  // namespace

TEST_F(LosePanelTest, LosingStopsEverySoundAndFreezesTheMapUnderBGLose) {
    AudioManager::PlaySoundOne("Footstep");
    ASSERT_TRUE(MusicPlaying("BGIngame"));
    PanelLose* lose = ShowLose();
    EXPECT_TRUE(Shown(lose));
    EXPECT_TRUE(MusicPlaying("BGLose"));
    EXPECT_FALSE(MusicPlaying("BGIngame"));
    EXPECT_FALSE(SoundPlaying("Footstep"));
    EXPECT_FALSE(Shown(UIManager::Panel<PanelGamePlay>()));
    EXPECT_FALSE(PlayerActive());
    EXPECT_FALSE(MapActive());
}

// The lose screen pictures what ended the run: the monster that caught the player, the drop
// for a fall, the first of its pictures for a monster it has none of.
TEST_F(LosePanelTest, TheLoseScreenShowsWhatCaughtThePlayer) {
    // The cause is decided before the captor: the "Fell" row names Quillon and still expects the
    // fall picture. The row without a captor expects the picture of the first entry in kCaptors.
    struct Case {
        PanelLose::Cause cause;
        std::string captor;
        std::shared_ptr<engine::Picture> picture;
    } cases[] = {
        {PanelLose::Cause::Caught, "Quillon", content::CaptorPicture("Quillon")},
        {PanelLose::Cause::Caught, "Ferrow", content::CaptorPicture("Ferrow")},
        {PanelLose::Cause::Caught, "Vesper", content::CaptorPicture("Vesper")},
        {PanelLose::Cause::Fell, "Quillon", content::FallPicture()},
        {PanelLose::Cause::Caught, "", content::CaptorPicture(content::kCaptors[0])},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captor);
        PanelLose* lose = PanelLose::ShowFor(c.cause, c.captor);
        Step();
        ASSERT_NE(lose, nullptr);
        // Compares shared pointers, not pixels, so the same name has to give the same picture
        // object on every call.
        EXPECT_EQ(lose->imgCause->sprite, c.picture);
        lose->OnHide();
        Step();
        EXPECT_EQ(lose->captor, "") << "forgotten once the screen goes";
    }
}

TEST_F(LosePanelTest, ARevivePaidByARewardedAdPutsThePlayerBackAtTheRevivePoint) {
    // The order of the rows matters. An ad closed early leaves the lose screen up, so the second
    // row can press the same button again; after a revive the screen is gone.
    struct Case {
        const char* what;
        bool watched;
    } cases[] = {{"the ad closed early", false}, {"the ad watched", true}};
    AdManager* ads = BootAds();
    PanelLose* lose = ShowLose();
    ASSERT_TRUE(MusicPlaying("BGLose"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first round uses up an ad, so the next one has to be loaded before the button is
        // pressed again.
        ASSERT_TRUE(UntilLoaded(ads));
        Tap(lose->btnRevive.get());
        ASSERT_STREQ(OnScreen(), "rewarded");
        EXPECT_EQ(mediation().AdOnScreen()->info.placement, "button_revive_lv1");
        EXPECT_FALSE(MusicPlaying("BGLose")) << "silent from the press on";
        // Waits just past the ad's full length, which is what separates a watched ad from one
        // closed early.
        if (c.watched) Seconds(script.rewarded.length + 0.1);
        mediation().CloseAd();
        Seconds(0.5);
        EXPECT_EQ(Shown(lose), !c.watched);
        EXPECT_FALSE(MusicPlaying("BGLose"));
        EXPECT_EQ(PlayerActive(), c.watched);
        EXPECT_EQ(MapActive(), c.watched);
        EXPECT_EQ(Shown(UIManager::Panel<PanelGamePlay>()), c.watched);
    }
    // Allows half a unit of distance, since half a second of game time has passed since the player
    // was put back.
    EXPECT_LT(engine::Vector3::Distance(game->PlayerController()->transform()->position(),
                                        map->spawnRevivePlayer[0]->position()),
              0.5f);
}

TEST_F(LosePanelTest, NoThanksGoesHomeThroughAnInterstitial) {
    AdManager* ads = BootAds();
    ASSERT_TRUE(UntilLoaded(ads));
    // The placement name ends in the current level, so level 2 gives "_lv2" where the revive test,
    // which sets no level, gets "_lv1".
    manager->SetLevelCurrent(2);
    PanelLose* lose = ShowLose();
    Tap(lose->btnNoThanks.get());
    ASSERT_STREQ(OnScreen(), "interstitial");
    EXPECT_EQ(mediation().AdOnScreen()->info.placement, "button_back_home_lose_lv2");
    EXPECT_TRUE(Shown(lose)) << "home waits for the ad";
    mediation().CloseAd();
    Seconds(0.2);
    EXPECT_FALSE(Shown(lose));
    EXPECT_FALSE(MusicPlaying("BGLose"));
    EXPECT_TRUE(Shown(UIManager::Panel<PanelHome>()));
    EXPECT_FALSE(PlayerActive()) << "the map stays frozen under the home screen";
}

TEST_F(LosePanelTest, EveryShowingReportsOneLevelFailure) {
    BootAds();
    BootRemote();
    ASSERT_TRUE(UntilFetched());
    manager->SetLevelCurrent(2);
    ShowLose();
    // Hides the panel in between so that the second call is a showing of its own; two showings
    // must give two events, with the level sent as text.
    UIManager::HidePanel<PanelLose>();
    ShowLose();
    Step();
    EXPECT_EQ(Count("level_failed"), 2);
    EXPECT_EQ(Events().back()["params"]["level"], "2");
}
