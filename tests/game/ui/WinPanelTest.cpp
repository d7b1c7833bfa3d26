/*
 * Shows the win screen over a running chapter, checks that the map, the player and the HUD are put
 * away under the win music, then follows the home button through an interstitial to the home
 * screen.
 */
#include "game/items/ChapterFixture.h"

namespace {
class WinPanelTest : public ChapterTest {};
}  // namespace

TEST_F(WinPanelTest, TheWinScreenFreezesTheMapUnderBGWinAndLeadsHomeThroughAnInterstitial) {
    StartMapWithPlayer();
    ShowHud();
    AdManager* ads = BootAds();
    ASSERT_TRUE(UntilLoaded(ads));
    PanelWin* win = UIManager::ShowPanel<PanelWin>(0);
    Step();
    EXPECT_TRUE(MusicPlaying("BGWin"));
    EXPECT_FALSE(MusicPlaying("BGIngame"));
    EXPECT_FALSE(UIManager::Panel<PanelGamePlay>()->gameObject()->activeSelf());
    EXPECT_FALSE(game->PlayerController()->gameObject()->activeSelf());
    EXPECT_FALSE(map->gameObject()->activeSelf());

    Tap(win->btnHome.get());
    ASSERT_STREQ(OnScreen(), "interstitial");
    // No level is set here, so the placement carries level 1.
    EXPECT_EQ(mediation().AdOnScreen()->info.placement, "button_back_home_win_lv1");
    mediation().CloseAd();
    // Home opens after the ad has closed, so a few frames must pass before it is checked.
    Seconds(0.2);
    EXPECT_FALSE(win->gameObject()->activeSelf());
    EXPECT_FALSE(MusicPlaying("BGWin"));
    EXPECT_TRUE(UIManager::Panel<PanelHome>()->gameObject()->activeSelf());
}
