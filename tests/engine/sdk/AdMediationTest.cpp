/*
 * Takes a scripted ad mediation through initialisation, loads, shows, clicks and closes, with
 * delays and failures set by an AdsConfig. The fixture subscribes to the interstitial, rewarded,
 * app-open and banner events and turns them into text lines in seen. A test advances the clock
 * with Seconds, then compares and empties the lines with Take. Init has to come before any load
 * that should succeed, and it drops the lines recorded so far. The tests that loop over cases give
 * each case its own Runtime and handlers.
 */
#include "SdkFixture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/AdMediation.h"

using namespace engine::sdk;

namespace {
// A screen someone looks at: the ads wait for their close button there.
struct DrawingBackend : engine::RenderBackend {
    // With this true an ad stays up even if headlessAutoClose is set, which the third headless
    // case relies on.
    bool draws() const override { return true; }
    void TargetSize(int& w, int& h) const override { w = 1920, h = 1080; }
    void Draw(const engine::RenderFrame&) override {}
    bool ReadPixels(int&, int&, std::vector<uint8_t>&) override { return false; }
};

// Records every event of the mediation as one line of text, in order.
class AdMediationTest : public SdkTest {
  protected:
    AdMediationTest() {
        // Ads then stay on screen until a test calls CloseAd, so the moment of closing is under
        // its control.
        script.headlessAutoClose = false;
        ads().SetConfig(script);
        Record(ads().interstitialEvents, "inter");
        Record(ads().rewardedEvents, "reward");
        Record(ads().appOpenEvents, "aoa");
        // Record covers the events the full-screen formats share; the reward needs its own
        // handler.
        ads().rewardedEvents.rewardReceived.Add(
            [this](AdReward, AdInfo) { seen.push_back("reward rewarded"); });
        auto& b = ads().bannerEvents;
        b.loaded.Add([this](AdInfo) { seen.push_back("banner loaded"); });
        b.loadFailed.Add([this](std::string, AdError e) { seen.push_back("banner failed " + Name(e)); });
        b.clicked.Add([this](AdInfo) { seen.push_back("banner clicked"); });
        b.revenuePaid.Add([this](AdInfo) { seen.push_back("banner paid"); });
    }
    static AdMediation& ads() { return AdMediation::Get(); }
    static std::string Name(const AdError& e) { return std::string(AdErrorCodeName(e.code)); }
    // The tag is captured by value because the handlers outlive this call. Failure lines end with
    // the error name and displayed lines with the placement, so the comparisons check those too.
    void Record(FullscreenAdEvents& e, std::string tag) {
        e.loaded.Add([this, tag](AdInfo) { seen.push_back(tag + " loaded"); });
        e.loadFailed.Add(
            [this, tag](std::string, AdError er) { seen.push_back(tag + " failed " + Name(er)); });
        e.displayed.Add([this, tag](AdInfo i) { seen.push_back(tag + " displayed " + i.placement); });
        e.displayFailed.Add(
            [this, tag](AdError er, AdInfo) { seen.push_back(tag + " not displayed " + Name(er)); });
        e.clicked.Add([this, tag](AdInfo) { seen.push_back(tag + " clicked"); });
        e.hidden.Add([this, tag](AdInfo) { seen.push_back(tag + " hidden"); });
        e.revenuePaid.Add([this, tag](AdInfo) { seen.push_back(tag + " paid"); });
    }
    void Use(const AdsConfig& c) { ads().SetConfig(c); }
    void Init() {
        ads().SetSdkKey("key");
        ads().InitializeSdk();
        // The extra 0.05 s carries the clock past the delay instead of stopping exactly on it.
        Seconds(script.initDelay + 0.05);
        // A failed ASSERT returns from Init alone; the calling test goes on.
        ASSERT_TRUE(ads().IsInitialized());
        seen.clear();
    }
    // Leaves seen empty, so the next Take returns just the lines added since this one.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    AdsConfig script;
    std::vector<std::string> seen;
};
}  // namespace

TEST_F(AdMediationTest, InitialisesAfterItsDelayAndOnlyWithAKey) {
    int ready = 0;
    ads().initialized.Add([&](SdkConfiguration c) {
        ++ready;
        EXPECT_EQ(c.countryCode, script.countryCode);
    });
    // Without a key the call logs an error and starts nothing, so even 5 s later no event has
    // come. It can be repeated once the key is set.
    ads().InitializeSdk();
    Seconds(5);
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(engine::Log::Contains("no SDK key"));
    ads().SetSdkKey("key");
    ads().InitializeSdk();
    // A second call while the first is pending must not raise the event twice, hence the count of
    // 1 below.
    ads().InitializeSdk();
    // Stops 0.05 s short of the delay; the next 0.1 s crosses it.
    Seconds(script.initDelay - 0.05);
    EXPECT_EQ(ready, 0);
    Seconds(0.1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(ads().GetSdkConfiguration().countryCode, script.countryCode);
}

TEST_F(AdMediationTest, LoadsBeforeInitialisationOrWithoutAUnitFail) {
    ads().LoadInterstitial("full");
    Seconds(1);
    // The refusal arrives as a loadFailed event, like any other failed load.
    EXPECT_EQ(Take(), std::vector<std::string>{"inter failed SdkNotInitialized"});
    Init();
    ads().LoadInterstitial("");
    Seconds(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"inter failed InvalidAdUnit"});
}

TEST_F(AdMediationTest, FillRateAndScriptedFailuresDecideEachLoad) {
    // Fills are spread evenly and start with a fill: a rate of 0.5 gives F N F N, and 0.25 gives
    // one F followed by three N. Scripted failures come first and do not use up the pattern, so
    // 0.5 with one failure gives E, then F N F.
    struct Case {
        float fillRate;
        int failures;
        std::string outcomes;  // one letter per load: F filled, N no fill, E network error
    } cases[] = {{1, 0, "FFFF"},      {0, 0, "NNNN"}, {0.5f, 0, "FNFN"},
                 {0.25f, 0, "FNNNF"}, {1, 2, "EEFF"}, {0.5f, 1, "EFNF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcomes);
        // Each case sets up the mediation again in its own runtime, so its pattern starts at the
        // first load.
        engine::Runtime fresh;
        AdsConfig s = script;
        s.rewarded.fillRate = c.fillRate;
        s.rewarded.loadFailures = c.failures;
        AdMediation& a = AdMediation::Get();
        a.SetConfig(s);
        a.SetSdkKey("key");
        a.InitializeSdk();
        std::string got;
        a.rewardedEvents.loaded.Add([&](AdInfo) { got += 'F'; });
        a.rewardedEvents.loadFailed.Add(
            [&](std::string, AdError e) { got += e.code == AdErrorCode::NoFill ? 'N' : 'E'; });
        for (size_t i = 0; i < c.outcomes.size(); ++i) {
            // In the first round this step completes the initialisation; the step after the load
            // lets it answer. Both delays must fit into one second.
            fresh.Step(1);
            a.LoadRewardedAd("reward");
            fresh.Step(1);
            // A filled ad has to be used up, because asking for a unit that is already loaded
            // raises no event and the round would add no letter.
            if (a.IsRewardedAdReady("reward")) a.ShowRewardedAd("reward"), a.CloseAd();
        }
        EXPECT_EQ(got, c.outcomes);
    }
}

TEST_F(AdMediationTest, ALoadAnswersAfterItsDelayAndAskingAgainMeanwhileDoesNothing) {
    Init();
    ads().LoadInterstitial("full");
    ads().LoadInterstitial("full");
    Seconds(script.interstitial.loadDelay - 0.05);
    EXPECT_FALSE(ads().IsInterstitialReady("full"));
    Seconds(0.1);
    EXPECT_TRUE(ads().IsInterstitialReady("full"));
    // Asking again is ignored both while the load is pending and once the ad is ready, so three
    // requests yield one "inter loaded".
    ads().LoadInterstitial("full");
    Seconds(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"inter loaded"});
}

TEST_F(AdMediationTest, AShownAdPaysAndClosesWithItsButton) {
    Init();
    ads().LoadInterstitial("full");
    Seconds(1);
    Take();
    ads().ShowInterstitial("full", "button_continue_lv1");
    ASSERT_NE(ads().AdOnScreen(), nullptr);
    EXPECT_EQ(ads().AdOnScreen()->format, AdFormat::Interstitial);
    EXPECT_FALSE(ads().IsInterstitialReady("full")) << "an ad is shown once";
    EXPECT_TRUE(ads().ClickAd());
    Seconds(60);
    EXPECT_NE(ads().AdOnScreen(), nullptr) << "an ad the script does not close waits for its close button";
    EXPECT_TRUE(ads().CloseAd());
    // With nothing left on screen there is nothing to close, and no second hidden event follows.
    EXPECT_FALSE(ads().CloseAd());
    EXPECT_EQ(ads().AdOnScreen(), nullptr);
    // The ad pays on display, so "inter paid" precedes the click.
    EXPECT_EQ(Take(), (std::vector<std::string>{"inter displayed button_continue_lv1", "inter paid",
                                                "inter clicked", "inter hidden"}));
}

TEST_F(AdMediationTest, ARewardedAdPaysItsRewardWhenItsCountdownEnds) {
    Init();
    ads().LoadRewardedAd("reward");
    Seconds(1);
    Take();
    ads().ShowRewardedAd("reward", "button_revive_lv1");
    // Halfway through, the ad has been displayed and has paid its revenue, but the player's reward
    // is still outstanding.
    Seconds(script.rewarded.length / 2);
    EXPECT_NEAR(ads().Remaining(), script.rewarded.length / 2, 0.05);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward displayed button_revive_lv1", "reward paid"}));
    // The extra 0.05 s takes the countdown past its end; Remaining then stays at 0 instead of
    // going negative.
    Seconds(script.rewarded.length / 2 + 0.05);
    EXPECT_EQ(ads().Remaining(), 0);
    EXPECT_TRUE(ads().AdOnScreen()->rewardGranted);
    Seconds(5);
    ads().CloseAd();
    // The reward is given at the end of the countdown, and the ad remains up for 5 s more until
    // CloseAd.
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward rewarded", "reward hidden"}));
}

TEST_F(AdMediationTest, HeadlessRunsCloseAdsByThemselvesWhenTheScriptSaysSo) {
    // An ad closes by itself only if nothing is drawn and the script allows it; either condition
    // alone leaves it up. The reward comes in all three cases.
    struct Case {
        bool headless, autoClose, closes;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.headless << c.autoClose);
        engine::Runtime fresh;
        AdsConfig s = script;
        s.headlessAutoClose = c.autoClose;
        AdMediation& a = AdMediation::Get();
        a.SetConfig(s);
        if (!c.headless) engine::Renderer::Current().SetBackend(std::make_unique<DrawingBackend>());
        a.SetSdkKey("key");
        a.InitializeSdk();
        bool rewarded = false, hidden = false;
        a.rewardedEvents.rewardReceived.Add([&](AdReward, AdInfo) { rewarded = true; });
        a.rewardedEvents.hidden.Add([&](AdInfo) {
            hidden = true;
            EXPECT_TRUE(rewarded) << "the reward comes before the close";
        });
        fresh.Step(1);
        a.LoadRewardedAd("reward");
        fresh.Step(1);
        a.ShowRewardedAd("reward");
        // Runs one second longer than the ad at 60 frames a second: a length of 10 gives 660
        // frames.
        for (int i = 0; static_cast<float>(i) < 60 * (s.rewarded.length + 1); ++i) fresh.Step();
        EXPECT_TRUE(rewarded);
        EXPECT_EQ(hidden, c.closes);
    }
}

TEST_F(AdMediationTest, ShowingFailsWhenNothingIsLoadedAnotherAdIsUpOrTheScriptSays) {
    script.appOpen.displayFailures = 1;
    // The changed script is handed over before Init, so the first app-open show that has an ad to
    // show will fail.
    Use(script);
    Init();
    // Nothing is loaded yet, so this show is refused as not ready and leaves the one scripted
    // failure for the next attempt.
    ads().ShowAppOpenAd("aoa", "first_open");
    ads().LoadAppOpenAd("aoa");
    ads().LoadInterstitial("full");
    Seconds(1);
    ads().ShowAppOpenAd("aoa", "first_open");
    EXPECT_FALSE(ads().IsAppOpenAdReady("aoa")) << "a failed show uses the ad up";
    ads().LoadAppOpenAd("aoa");
    Seconds(1);
    ads().ShowInterstitial("full", "a");
    // The interstitial is still up, so this show is refused without spending the loaded ad.
    ads().ShowAppOpenAd("aoa", "b");
    EXPECT_EQ(Take(), (std::vector<std::string>{"aoa not displayed FullscreenAdNotReady", "aoa loaded",
                                                "inter loaded", "aoa not displayed DisplayFailed",
                                                "aoa loaded", "inter displayed a", "inter paid",
                                                "aoa not displayed FullscreenAdAlreadyShowing"}));
    EXPECT_TRUE(ads().IsAppOpenAdReady("aoa")) << "refused while another ad is up, the ad stays loaded";
}

TEST_F(AdMediationTest, ABannerPaysEachTimeItComesOnScreenAndCanBeClicked) {
    Init();
    EXPECT_FALSE(ads().ClickAd());
    ads().ShowBanner("nothing");
    EXPECT_TRUE(engine::Log::Contains("no banner was created"));
    // Creating the banner also starts its load; no separate request is made.
    ads().CreateBanner("banner", BannerPosition::TopLeft);
    ads().SetBannerWidth("banner", 350);
    ads().SetBannerBackgroundColor("banner", {0, 0, 0, 1});
    // The wish to show is remembered until the load answers, and the banner then appears and pays.
    ads().ShowBanner("banner");
    EXPECT_EQ(ads().VisibleBanner(), nullptr) << "seen only once loaded";
    Seconds(1);
    ASSERT_NE(ads().VisibleBanner(), nullptr);
    EXPECT_EQ(ads().VisibleBanner()->position, BannerPosition::TopLeft);
    EXPECT_FLOAT_EQ(ads().VisibleBanner()->width, 350);
    EXPECT_FLOAT_EQ(ads().VisibleBanner()->background.a, 1);
    EXPECT_TRUE(ads().ClickAd());
    // Already visible, so this adds no payment. Hiding and showing it again does, which gives two
    // "banner paid" lines in all.
    ads().ShowBanner("banner");
    ads().HideBanner("banner");
    EXPECT_EQ(ads().VisibleBanner(), nullptr);
    EXPECT_FALSE(ads().ClickAd());
    ads().ShowBanner("banner");
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"banner loaded", "banner paid", "banner clicked", "banner paid"}));
}
