/*
 * Checks the drawn ad layer with scripted touches. A full-screen game button lies under the ads,
 * and counters on both sides tell whether a tap reached the game, the ad or the banner. The
 * overlay is built with the first ad, so paths under "Ad Overlay" can be looked up only after one
 * has been shown. ShowRewarded loads, waits, shows and then steps a frame before a test looks at
 * the screen.
 */
#include "SdkFixture.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/ObjectPath.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::sdk;

namespace {
// A game canvas with one full-screen button under the ads, and a mediation whose ads wait
// for the player.
class AdOverlayTest : public SdkTest {
  protected:
    AdOverlayTest() {
        auto* root = GameObject::CreateWith<RectTransform>("UI ROOT");
        // The overlay has to sort above this order to cover the game.
        root->AddComponent<Canvas>()->sortingOrder = 15;
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        auto* r = static_cast<RectTransform*>(
            GameObject::CreateWith<RectTransform>("btnGame", root->transform())->transform());
        r->Stretch();
        r->gameObject()->AddComponent<Image>();
        r->gameObject()->AddComponent<Button>()->onClick.Add([this] { ++gameClicks; });

        AdsConfig script;
        script.headlessAutoClose = false;
        ads().SetConfig(script);
        ads().SetSdkKey("key");
        ads().InitializeSdk();
        // Gives the initialisation time to finish, so the tests can load ads at once.
        Seconds(1);
        ads().rewardedEvents.clicked.Add([this](AdInfo) { ++adClicks; });
        ads().rewardedEvents.hidden.Add([this](AdInfo) { ++closes; });
        ads().bannerEvents.clicked.Add([this](AdInfo) { ++bannerClicks; });
    }
    static AdMediation& ads() { return AdMediation::Get(); }
    // Returns null for a path that does not exist. The cast is unchecked, so the path must name an
    // object with a RectTransform.
    static RectTransform* Find(const char* path) {
        GameObject* go = ObjectPath::Find(path);
        return go ? static_cast<RectTransform*>(go->transform()) : nullptr;
    }
    // Press and release each get their own frame, so the click has been handled when Tap returns.
    void Tap(Vector2 at) {
        int finger = Input::scripted().TouchDown(at);
        rt.Step();
        Input::scripted().TouchUp(finger);
        rt.Step();
    }
    void ShowRewarded() {
        ads().LoadRewardedAd("reward");
        Seconds(1);
        ads().ShowRewardedAd("reward", "button_revive_lv1");
        rt.Step();
    }
    // Follows the lookup without a null check: call it after the overlay has been built.
    std::string Countdown() {
        return ObjectPath::Find("Ad Overlay/txtCountdown")->GetComponent<Text>()->text;
    }

    int gameClicks = 0, adClicks = 0, closes = 0, bannerClicks = 0;
};
}  // namespace

TEST_F(AdOverlayTest, AFullScreenAdCoversTheGameAndItsButtonsWork) {
    Tap({960, 540});
    EXPECT_EQ(gameClicks, 1);
    EXPECT_EQ(ads().overlay(), nullptr) << "made with the first ad";
    ShowRewarded();
    ASSERT_NE(ads().overlay(), nullptr);
    EXPECT_GT(Canvas::RootCanvases().back()->sortingOrder, 15);
    // The overlay is the last root canvas as well as the one with the higher order.
    EXPECT_EQ(Canvas::RootCanvases().back()->gameObject()->name, AdOverlay::kName);
    Tap({100, 540});  // on the dark surround, beside the house ad
    EXPECT_EQ(gameClicks, 1) << "the ad takes the touch";
    Tap(Find("Ad Overlay/HouseAd")->WorldCenter());
    EXPECT_EQ(adClicks, 1);
    // A click on the ad must not close it; the close button does that.
    EXPECT_EQ(closes, 0);
    Tap(Find("Ad Overlay/btnClose")->WorldCenter());
    EXPECT_EQ(closes, 1);
    // The screen is switched off, not destroyed, so it can still be found by its path.
    EXPECT_FALSE(ObjectPath::Find("Ad Overlay/AdScreen")->activeSelf());
    Tap({960, 540});
    EXPECT_EQ(gameClicks, 2) << "with the ad gone the game has the screen again";
}

TEST_F(AdOverlayTest, ARewardedAdCountsDownToItsReward) {
    ShowRewarded();
    EXPECT_EQ(Countdown(), "Reward in 10");
    Seconds(4.5);
    // Seconds are rounded up: after 4.5 s and the one frame in ShowRewarded about 5.48 s remain,
    // shown as 6. Another 6 s passes the end.
    EXPECT_EQ(Countdown(), "Reward in 6");
    Seconds(6);
    EXPECT_EQ(Countdown(), "Reward earned");
}

TEST_F(AdOverlayTest, TheBannerSitsAtItsPositionInItsColourAndTakesClicks) {
    ads().CreateBanner("banner", BannerPosition::TopRight);
    ads().SetBannerWidth("banner", 350);
    ads().SetBannerBackgroundColor("banner", {0, 0, 0, 1});
    ads().ShowBanner("banner");
    Seconds(1);
    RectTransform* banner = Find("Ad Overlay/Banner");
    ASSERT_TRUE(banner && banner->gameObject()->activeInHierarchy());
    EXPECT_EQ(banner->anchorMin(), Vector2(1, 1));
    // The width is given in points and the rectangle is in canvas pixels, hence the factor.
    EXPECT_FLOAT_EQ(banner->sizeDelta().x, 350 * AdOverlay::kPixelsPerPoint);
    EXPECT_FLOAT_EQ(banner->gameObject()->GetComponent<Image>()->color.a, 1);
    // Corner 2 is the top right one, expected at (1920, 1080).
    auto corners = banner->GetWorldCorners();
    EXPECT_NEAR(corners[2].x, 1920, 0.5) << "flush with the top right corner";
    EXPECT_NEAR(corners[2].y, 1080, 0.5);
    Tap(banner->WorldCenter());
    EXPECT_EQ(bannerClicks, 1);
    // The game button lies under the banner too, and must not receive the same tap.
    EXPECT_EQ(gameClicks, 0);
    ads().HideBanner("banner");
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

TEST_F(AdOverlayTest, TheHouseAdShowsThePicturesTheGameRegistered) {
    // Both pictures are registered before the first ad, since that is when the overlay is made.
    auto card = PictureKit(8, 4).Register(AdOverlay::kHouseAdArt);
    auto strip = PictureKit(8, 2).Register(AdOverlay::kHouseBannerArt);
    ShowRewarded();
    EXPECT_EQ(Find("Ad Overlay/AdScreen/HouseAd")->gameObject()->GetComponent<Image>()->sprite, card);
    // The banner's picture is in place although this test creates no banner.
    EXPECT_EQ(Find("Ad Overlay/Banner/BannerArt")->gameObject()->GetComponent<Image>()->sprite, strip);
}
