/*
 * Runs the ad manager through scripted sessions and checks what reaches the screen, the caller's
 * callback, the preferences and the analytics records. A test first sets the ad script and stored
 * preferences, then boots the manager, lets frames or seconds pass, and opens, clicks or closes
 * ads through the mediation SDK. That order matters, because the manager reads its stored setting
 * at boot and starts loading soon after. Tests that loop over cases build a fresh runtime and
 * clear the preferences each round, since a leftover setting, counter or date would decide the
 * next case.
 */
#include <chrono>

#include "ServiceFixture.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "game/services/RoundTripDate.h"

using engine::Preferences;
using engine::sdk::AdFormat;

namespace {
class AdManagerTest : public ServiceTest {
  protected:
    // Ads plus remote configuration, so that analytics records what was reported.
    AdManager* BootWithAnalytics(AdsRemoteSetting setting = {}) {
        // The ads come first because analytics, and with it the remote fetch, waits until the ad
        // SDK has been ready for a second or a first-start ad has shown.
        AdManager* ads = BootAds(setting);
        BootRemote();
        return ads;
    }
    void Resume() {
        // Both notifications come without a frame between them, so a check right after the call
        // sees what the return to the app did by itself.
        RT().NotifyPause(true);
        RT().NotifyPause(false);
    }
};

AdsRemoteSetting WithAppOpen() {
    AdsRemoteSetting s;
    // App-open ads are off in a default setting, so a test that needs one has to ask for it here.
    s.IsUseAppOpenAd = true;
    return s;
}
}  // namespace

// ShowFull owes its caller exactly one callback whether or not an ad appears. With an ad it comes
// a frame after the close, and without one a frame after the call, so callers can rely on it not
// running inside ShowFull.
TEST_F(AdManagerTest, TheFirstInterstitialShowsAtOnceAndASecondInsideTheGapCompletesWithoutAnAd) {
    AdManager* ads = BootAds();
    ASSERT_TRUE(UntilLoaded(ads));
    int closed = 0;
    ads->ShowFull("first", [&] { ++closed; });
    EXPECT_STREQ(OnScreen(), "interstitial");
    Step();
    EXPECT_EQ(closed, 0) << "the callback waits for the close";
    mediation().CloseAd();
    EXPECT_EQ(closed, 0) << "answered on the next frame";
    Step();
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(Until([&] { return ads->HaveShowFull(); })) << "the next interstitial loads after a close";
    // No time has been given for the gap to pass, so this request finds a loaded ad and still
    // shows nothing. The count stays at 1 when the call returns and reaches 2 a frame later.
    ads->ShowFull("second", [&] { ++closed; });
    EXPECT_STREQ(OnScreen(), "none");
    EXPECT_EQ(closed, 1);
    Step();
    EXPECT_EQ(closed, 2);
    // These 20 seconds add to the frames already run while the second ad was loading, which
    // together carry the clock past the gap.
    Seconds(20);
    ads->ShowFull("third", {});
    EXPECT_STREQ(OnScreen(), "interstitial");
}

TEST_F(AdManagerTest, TheInterstitialGapCountsScaledGameTimeOnly) {
    AdManager* ads = BootAds();
    ASSERT_TRUE(UntilLoaded(ads));
    ads->ShowFull("first", {});
    mediation().CloseAd();
    // With the scale at 0 the 60 seconds add nothing to the gap, so a long pause must not earn the
    // player an interstitial.
    engine::Time::SetTimeScale(0);
    Seconds(60);
    EXPECT_FALSE(ads->CanShowFull());
    ads->ShowFull("paused", {});
    EXPECT_STREQ(OnScreen(), "none");
    engine::Time::SetTimeScale(1);
    // At normal scale 19.5 seconds are still too few, and the further 0.6 makes 20.1, just past
    // the default gap of about 20 seconds.
    Seconds(19.5);
    EXPECT_FALSE(ads->CanShowFull());
    Seconds(0.6);
    EXPECT_TRUE(ads->CanShowFull());
}

// No wait for the SDK precedes the call. The caller must get its callback all the same, or a
// screen change that waits on it would never go on.
TEST_F(AdManagerTest, AnInterstitialAskedBeforeTheSdkIsReadyReportsNothingAndCompletesOnTheNextFrame) {
    AdManager* ads = BootWithAnalytics();
    int closed = 0;
    ads->ShowFull("early", [&] { ++closed; });
    EXPECT_EQ(closed, 0);
    Step();
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(UntilFetched());
    // Events are held until the fetch, so a count of zero means something only after the fetch and
    // a little time for sending.
    Seconds(1);
    EXPECT_EQ(Count("show_interstitial_ads"), 0);
}

TEST_F(AdManagerTest, ARewardedAdAnswersOnceTrueOnlyWhenTheRewardArrives) {
    struct Case {
        const char* what;
        bool watch;
        bool expected;
    } cases[] = {{"closed before the reward", false, false}, {"watched to the end", true, true}};
    AdManager* ads = BootAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One manager serves both cases, and the ad shown in the first is used up, so the second
        // has to wait for the next load.
        ASSERT_TRUE(UntilLoaded(ads));
        std::vector<bool> answers;
        ads->ShowRewardedVideo("button_revive_lv1", [&](bool r) { answers.push_back(r); });
        ASSERT_STREQ(OnScreen(), "rewarded");
        // The extra 0.1 second takes the clock past the end of the ad, so the reward has arrived
        // before the close. Without this wait the close comes first and the answer is false.
        if (c.watch) Seconds(script.rewarded.length + 0.1);
        mediation().CloseAd();
        Seconds(1);
        // Comparing the whole list catches a second answer as well as a wrong one: a reward
        // followed by a close that also answered would give {true, false} and fail.
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
    }
}

TEST_F(AdManagerTest, ARewardedAdThatFailsToDisplayAnswersFalseAtOnceAndOnlyOnce) {
    // Only one display fails, so the replacement ad is free to load and show normally. The script
    // is set before boot so that the first show already meets it.
    script.rewarded.displayFailures = 1;
    AdManager* ads = BootAds();
    ASSERT_TRUE(UntilLoaded(ads));
    std::vector<bool> answers;
    ads->ShowRewardedVideo("button_speed_up_lv2", [&](bool r) { answers.push_back(r); });
    EXPECT_STREQ(OnScreen(), "none");
    Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The failed ad's answer must not come again when its replacement loads. Waiting for that load
    // and two more seconds gives a second answer time to turn up.
    ASSERT_TRUE(UntilLoaded(ads)) << "a new rewarded ad is loaded";
    Seconds(2);
    EXPECT_EQ(answers.size(), 1u);
}

// No frame runs after boot, so nothing can be loaded yet. Unlike the interstitial callback, this
// answer is already given when the call returns, so a caller must be ready for its callback to run
// inside ShowRewardedVideo.
TEST_F(AdManagerTest, ARewardedAdWithNothingLoadedAnswersFalseBeforeReturning) {
    AdManager* ads = BootAds();
    std::vector<bool> answers;
    ads->ShowRewardedVideo("button_hint_lv1", [&](bool r) { answers.push_back(r); });
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdManagerTest, OverriddenAdRemovalRewardsAtOnceAndShowsNothing) {
    AdManager* ads = BootAds(WithAppOpen(), [](AdManager& a) { a.overrideRemoveAds = true; });
    // The test waits for the SDK rather than for loaded ads, then leaves three seconds in which a
    // first-start ad would have had time to appear.
    ASSERT_TRUE(Until([&] { return ads->IsAdsInited; }));
    Seconds(3);
    EXPECT_STREQ(OnScreen(), "none") << "no app-open ad is requested";
    std::vector<bool> answers;
    ads->ShowRewardedVideo("button_revive_lv1", [&](bool r) { answers.push_back(r); });
    // The override grants the reward with no ad and before the call returns, while the
    // interstitial callback below still takes a frame.
    EXPECT_EQ(answers, std::vector<bool>{true});
    int closed = 0;
    ads->ShowFull("button_back_home_win_lv1", [&] { ++closed; });
    EXPECT_STREQ(OnScreen(), "none");
    Step();
    EXPECT_EQ(closed, 1);
}

TEST_F(AdManagerTest, RemovedAdsStillShowRewardedAdsButNeverAppOpenAdsOrTheBanner) {
    AdsRemoteSetting setting = WithAppOpen();
    setting.IsShowBanner = true;
    AdManager* ads = BootAds(setting);
    // Marking the first start as done keeps the first-start ad off the screen, so that what is
    // seen later comes from this test's own requests.
    ads->SetShowFirstOpen(true);
    ASSERT_TRUE(UntilLoaded(ads));
    ads->ShowBanner();
    ASSERT_TRUE(Until([&] { return mediation().VisibleBanner() != nullptr; }));
    int removed = 0;
    ads->OnAdRemoved.Add([&] { ++removed; });
    // RemoveAds does all its work before it returns: subscribers hear of it once, the choice is
    // stored, and a banner already on screen is hidden. The checks below therefore need no frame
    // in between.
    ads->RemoveAds();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Preferences::GetInt("RemoveAds"), 1);
    EXPECT_EQ(mediation().VisibleBanner(), nullptr);
    bool called = false;
    // This differs from a manager without an SDK key, which answers the same request at once. Code
    // that waits on this callback must check for removed ads itself.
    ads->ShowAppOpen("app_unpause", [&] { called = true; });
    Seconds(1);
    EXPECT_FALSE(called) << "an app-open request while ads are removed is never answered";
    ads->ShowFull("button_back_home_pause_lv1", {});
    EXPECT_STREQ(OnScreen(), "none");
    ads->ShowRewardedVideo("button_revive_lv1", {});
    EXPECT_STREQ(OnScreen(), "rewarded");
}

// Each case allows a single click, so one click reaches the limit. The ad already on screen is not
// affected; what stops is the loading of the next one.
TEST_F(AdManagerTest, ClickLimitsStopRequestsForTheRestOfTheRun) {
    struct Case {
        const char* format;
        std::function<void(AdsRemoteSetting&)> limit;
        std::function<void(AdManager*)> show;
        std::function<bool(AdManager*)> loaded;
    } cases[] = {
        {"interstitial", [](AdsRemoteSetting& s) { s.MaxClickFull = 1; },
         [](AdManager* a) { a->ShowFull("button_continue_lv1", {}); },
         [](AdManager* a) { return a->HaveShowFull(); }},
        {"rewarded", [](AdsRemoteSetting& s) { s.MaxClickVideo = 1; },
         [](AdManager* a) { a->ShowRewardedVideo("button_revive_lv1", {}); },
         [](AdManager* a) { return a->IsRewardVideoAvailable(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        engine::Runtime fresh;
        // A stored setting takes the place of the one given to BootAds, so one left by the
        // previous case would hide this case's limit.
        Preferences::DeleteAll();
        AdsRemoteSetting setting;
        c.limit(setting);
        AdManager* ads = BootAds(setting);
        ASSERT_TRUE(UntilLoaded(ads));
        c.show(ads);
        ASSERT_STREQ(OnScreen(), c.format);
        mediation().ClickAd();
        mediation().CloseAd();
        // After a close the next ad is normally loaded without being asked for. Five seconds leave
        // time for that, so an empty slot here comes from the limit.
        Seconds(5);
        EXPECT_FALSE(c.loaded(ads)) << "no new ad is requested after the last allowed click";
    }
}

TEST_F(AdManagerTest, TheBannerHidesAtItsClickLimitAndIsNotShownAgain) {
    AdsRemoteSetting setting;
    setting.IsShowBanner = true;
    setting.MaxClickBanner = 2;
    AdManager* ads = BootWithAnalytics(setting);
    ASSERT_TRUE(UntilLoaded(ads));
    ads->ShowBanner();
    ASSERT_NE(mediation().VisibleBanner(), nullptr);
    // With a limit of 2 the first click leaves the banner up and the second hides it within the
    // click itself, before another frame.
    mediation().ClickAd();
    EXPECT_NE(mediation().VisibleBanner(), nullptr);
    mediation().ClickAd();
    EXPECT_EQ(mediation().VisibleBanner(), nullptr);
    // The log is emptied so that the message can only come from the ShowBanner call that follows.
    engine::Log::Clear();
    ads->ShowBanner();
    EXPECT_TRUE(engine::Log::Contains("Can't Request Banner"));
    EXPECT_EQ(mediation().VisibleBanner(), nullptr);
    ASSERT_TRUE(UntilFetched());
    Step();
    // Both clicks are reported, the limiting one included, under the normalised lower-case name.
    // The mixed-case spelling must not go out beside it.
    EXPECT_EQ(Count("clickbanner"), 2);
    EXPECT_EQ(Count("ClickBanner"), 0);
}

TEST_F(AdManagerTest, ReturningFromAnAdOrAnAdClickShowsNoAppOpenAd) {
    AdsRemoteSetting setting = WithAppOpen();
    setting.IsShowBanner = true;
    AdManager* ads = BootAds(setting);
    // Nobody asks for this ad: with app-open ads on, the manager shows one by itself at first
    // start, under its own placement.
    ASSERT_TRUE(Until([&] { return mediation().AdOnScreen() != nullptr; }));
    EXPECT_EQ(mediation().AdOnScreen()->info.placement, "first_open");
    mediation().CloseAd();
    // Another app-open ad must be ready before the return is tried. Otherwise an empty screen
    // would show only that nothing was loaded, not that the return was recognised as coming from
    // an ad.
    ASSERT_TRUE(Until([&] { return ads->ShowedFirstOpen() && mediation().IsAppOpenAdReady("aoa"); }));

    Resume();  // back from the first-start ad
    EXPECT_STREQ(OnScreen(), "none");
    // The mark that an ad took the player away covers one return and is used up by it. Were it
    // left set, the next plain return would show no ad either.
    EXPECT_FALSE(ads->IsAdsLeaveApp());

    ads->ShowBanner();
    ASSERT_TRUE(Until([&] { return mediation().VisibleBanner() != nullptr; }));
    mediation().ClickAd();
    // Clicking a banner sets the same mark as a full-screen ad, although the banner itself does
    // not cover the game.
    EXPECT_TRUE(ads->IsAdsLeaveApp());
    Resume();  // back from the advertiser's page
    EXPECT_STREQ(OnScreen(), "none");
    EXPECT_FALSE(ads->IsAdsLeaveApp());

    Resume();  // a plain return
    ASSERT_STREQ(OnScreen(), "app-open");
    EXPECT_EQ(mediation().AdOnScreen()->info.placement, "app_unpause");
}

TEST_F(AdManagerTest, APlainReturnShowsAnAppOpenAdOnlyAfterTheRefocusGap) {
    struct Case {
        const char* what;
        std::string stored;  // "LastTimeRefocusShow"; empty: absent
        bool showsAtOnce;
    } cases[] = {
        {"never stored: a day back", "", true},
        {"stored just now", RoundTripDate::Format(std::chrono::system_clock::now()), false},
        {"stored unreadable: as never", "yesterday", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime fresh;
        Preferences::DeleteAll();
        // An empty entry leaves the key out altogether, since a stored empty text would be a
        // different case.
        if (!c.stored.empty()) Preferences::SetString("LastTimeRefocusShow", c.stored);
        AdManager* ads = BootAds(WithAppOpen());
        ads->SetShowFirstOpen(true);  // the loading screen gave up waiting
        ASSERT_TRUE(Until([&] { return mediation().IsAppOpenAdReady("aoa"); }));
        Resume();
        EXPECT_STREQ(OnScreen(), c.showsAtOnce ? "app-open" : "none");
        // In the case with a date stored just now nothing is on screen, so this close has no ad to
        // act on and the ad loaded before is still waiting.
        mediation().CloseAd();
        ASSERT_TRUE(Until([&] { return mediation().IsAppOpenAdReady("aoa"); }));
        // A shown ad marks the next return as its own. Clearing the mark makes the result depend
        // on the refocus gap alone.
        ads->SetIsAdsLeaveApp(false);
        Seconds(6);
        Resume();
        EXPECT_STREQ(OnScreen(), "app-open") << "after the gap a plain return shows one";
        mediation().CloseAd();
        ads->SetIsAdsLeaveApp(false);
        // The limit of 1 is short on purpose: a slow load could outlast the gap, and then the next
        // return would rightly show an ad.
        ASSERT_TRUE(Until([&] { return mediation().IsAppOpenAdReady("aoa"); }, 1));
        Resume();
        EXPECT_STREQ(OnScreen(), "none") << "inside the gap none";
        // Whatever was stored at the start, even the unreadable text, has by now been replaced by
        // a date that reads back.
        EXPECT_TRUE(RoundTripDate::Parse(Preferences::GetString("LastTimeRefocusShow")).has_value());
    }
}

// The counters live in the preferences, which makes the report once per device rather than once
// per run. Starting at 2, the first round reaches 3 and sends the event, and the second must
// neither count on to 4 nor send again.
TEST_F(AdManagerTest, TheThirdClosedInterstitialAndTheThirdRewardAreReportedOncePerDevice) {
    struct Case {
        const char* key;
        const char* event;
        bool rewarded;
    } cases[] = {{"NumInterShowed", "impdau_inter_passed", false},
                 {"NumRewardShowed", "impdau_reward_passed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        engine::Runtime fresh;
        Preferences::DeleteAll();
        // Analytics records go to a file that outlives the runtime, so events of the previous case
        // would be counted in this one.
        std::filesystem::remove(dir.path() / engine::sdk::Analytics::kFileName);
        Preferences::SetInt(c.key, 2);
        AdManager* ads = BootWithAnalytics();
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(UntilLoaded(ads));
            Seconds(21);  // past the interstitial gap
            if (c.rewarded) {
                ads->ShowRewardedVideo("button_revive_lv1", {});
                // The reward counter needs an earned reward, so the ad runs past its end before it
                // is closed.
                Seconds(script.rewarded.length + 0.1);
            } else {
                ads->ShowFull("button_back_home_win_lv1", {});
            }
            ASSERT_NE(mediation().AdOnScreen(), nullptr);
            mediation().CloseAd();
        }
        ASSERT_TRUE(UntilFetched());
        Seconds(1);
        EXPECT_EQ(Preferences::GetInt(c.key), 3);
        EXPECT_EQ(Count(c.event), 1);
        for (auto& e : Events())
            if (e["event"] == c.event) {
                // The parameter must be the number 3, not its text, and nothing may stand beside
                // it.
                EXPECT_EQ(e["params"], nlohmann::ordered_json({{"ImpdauPassed", 3}}));
            }
    }
}

TEST_F(AdManagerTest, AnUnreadableStoredSettingLeavesTheSceneSettingInForceAndAdsStillStart) {
    // The entries fail in different ways: no JSON, a member of the wrong type, an array, an empty
    // text, and values outside their range. One bad member rejects the whole text, so the valid
    // IsShowBanner beside a bad BannerPos is not taken over.
    const char* stored[] = {"not json",
                            R"({"MaxClickFull":"three"})",
                            "[1,2]",
                            "",
                            R"({"IsShowBanner":true,"BannerPos":1000000000})",
                            R"({"IsShowBanner":true,"BannerPos":9})",
                            R"({"IsShowBanner":true,"BannerPos":-1})",
                            R"({"BannerColor":2})",
                            R"({"TimeBetweenShowFull":-5})",
                            R"({"MaxClickBanner":-1})"};
    AdsRemoteSetting scene;
    // Seven is not the default gap, so finding it afterwards proves that the scene's setting was
    // kept and not a freshly made default one.
    scene.TimeBetweenShowFull = 7;
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        engine::Runtime fresh;
        Preferences::DeleteAll();
        engine::Log::Clear();
        Preferences::SetString("AdsSetting", text);
        AdManager* ads = BootAds(scene);
        EXPECT_EQ(ads->curSetting.TimeBetweenShowFull, 7);
        EXPECT_TRUE(engine::Log::Contains("not a valid ad setting"));
        // The scene's setting is written over the bad text, so the next start reads a valid one.
        EXPECT_EQ(Preferences::GetString("AdsSetting"), engine::Json::Write(scene));
        EXPECT_TRUE(Until([&] { return ads->IsAdsInited; }));
    }
}

// The two settings are not merged. The scene allows 1 interstitial click, the stored text does not
// name that member, and the result is the default 3, not the scene's 1.
TEST_F(AdManagerTest, TheStoredSettingReplacesTheSceneSettingWithAbsentMembersAtTheirDefaults) {
    Preferences::SetString("AdsSetting", R"({"TimeBetweenShowFull":9,"IsShowBanner":true})");
    AdsRemoteSetting scene;
    scene.MaxClickFull = 1;
    AdManager* ads = BootAds(scene);
    EXPECT_EQ(ads->curSetting.TimeBetweenShowFull, 9);
    EXPECT_TRUE(ads->curSetting.IsShowBanner);
    EXPECT_EQ(ads->curSetting.MaxClickFull, 3);
}

// The served value may be a JSON object or a text that holds one. Carriage returns are taken out
// before the text is cached, and the text "O" stands for no setting. A value that does not read
// leaves both the setting in force and the cached text as they were. The day's limit is inclusive:
// a gap of 86400 is taken and 86401 refused.
TEST_F(AdManagerTest, TheRemoteSettingReplacesTheOneInForceOnlyWhenItReads) {
    struct Case {
        const char* what;
        std::string server;  // remote.json; empty: no server
        std::string stored;  // "AdsSetting" before the run; empty: absent
        int gap;             // TimeBetweenShowFull afterwards
        std::string cached;  // "AdsSetting" afterwards
        bool error;
    } cases[] = {
        {"a remote text", R"({"test_android": "{\"TimeBetweenShowFull\":7}"})", "", 7,
         R"({"TimeBetweenShowFull":7})", false},
        {"a remote object", R"({"test_android": {"TimeBetweenShowFull": 8}})", "", 8,
         R"({"TimeBetweenShowFull":8})", false},
        {"carriage returns", R"({"test_android": "{\"TimeBetweenShowFull\":6}\r\n"})", "", 6,
         "{\"TimeBetweenShowFull\":6}\n", false},
        {"remote none keeps the stored", R"({"test_android": "O"})", R"({"TimeBetweenShowFull":4})", 4,
         R"({"TimeBetweenShowFull":4})", false},
        {"no server keeps the stored", "", R"({"TimeBetweenShowFull":5})", 5, R"({"TimeBetweenShowFull":5})",
         false},
        {"garbage keeps the one in force", R"({"test_android": "{oops"})", R"({"TimeBetweenShowFull":3})", 3,
         R"({"TimeBetweenShowFull":3})", true},
        // Neither is cached, so no later start, offline or not, meets them.
        {"a banner past the anchors", R"({"test_android": {"IsShowBanner":true,"BannerPos":1000000000}})",
         R"({"TimeBetweenShowFull":3})", 3, R"({"TimeBetweenShowFull":3})", true},
        {"a negative gap", R"({"test_android": {"TimeBetweenShowFull":-5}})", R"({"TimeBetweenShowFull":3})",
         3, R"({"TimeBetweenShowFull":3})", true},
        {"a gap beyond a day", R"({"test_android": {"TimeBetweenShowFull":86401}})",
         R"({"TimeBetweenShowFull":3})", 3, R"({"TimeBetweenShowFull":3})", true},
        {"a gap of a day", R"({"test_android": {"TimeBetweenShowFull":86400}})", "", 86400,
         R"({"TimeBetweenShowFull":86400})", false},
        {"clicks beyond a thousand", R"({"test_android": {"MaxClickVideo":2147483647}})",
         R"({"TimeBetweenShowFull":3})", 3, R"({"TimeBetweenShowFull":3})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime fresh;
        engine::Log::Clear();
        Preferences::DeleteAll();
        // The served file lies in this directory. Left in place, it would give the case without a
        // server the answer of the case before it.
        std::filesystem::remove_all(dir.path() / "sdk");
        if (!c.server.empty()) WriteServer(c.server);
        if (!c.stored.empty()) Preferences::SetString("AdsSetting", c.stored);
        AdManager* ads = BootWithAnalytics();
        ASSERT_TRUE(UntilFetched());
        EXPECT_EQ(ads->curSetting.TimeBetweenShowFull, c.gap);
        EXPECT_EQ(Preferences::GetString("AdsSetting"), c.cached);
        // The log was cleared for this case, so the check works both ways: a refused value must be
        // reported, and a good or absent one must not be.
        EXPECT_EQ(engine::Log::Contains("the remote ad setting is not a valid ad setting"), c.error);
        EXPECT_TRUE(ads->ShowedFirstOpen()) << "app-open ads are off: the loading screen stops waiting";
    }
}

TEST_F(AdManagerTest, TheFirstAppOpenAdShowsAtFirstStartAndLetsAnalyticsStartAtOnce) {
    AdManager* ads = BootAds(WithAppOpen());
    ASSERT_TRUE(Until([&] { return mediation().AdOnScreen() != nullptr; }));
    EXPECT_EQ(mediation().AdOnScreen()->info.placement, "first_open");
    EXPECT_EQ(ads->placementAOA, "first_open");
    // The two names differ by one letter and mean different moments: ShowFirstOpen is true while
    // the ad is up, ShowedFirstOpen only from the frame after its close.
    EXPECT_TRUE(ads->ShowFirstOpen());
    EXPECT_TRUE(ads->CanInitAnalytics) << "before the second after the SDK was ready";
    EXPECT_FALSE(ads->ShowedFirstOpen());
    mediation().CloseAd();
    // The close takes effect in two steps. The ad counts as off at once, while the first start is
    // marked done and the placement emptied a frame later.
    EXPECT_TRUE(ads->IsAOAOff());
    EXPECT_FALSE(ads->ShowedFirstOpen());
    Step();
    EXPECT_TRUE(ads->ShowedFirstOpen());
    EXPECT_EQ(ads->placementAOA, "");
}

TEST_F(AdManagerTest, AnAppOpenAdLoadedAfterTheLoadingScreenGaveUpIsKeptForLater) {
    AdManager* ads = BootAds(WithAppOpen());
    ads->SetShowFirstOpen(true);
    ASSERT_TRUE(Until([&] { return mediation().IsAppOpenAdReady("aoa"); }));
    EXPECT_STREQ(OnScreen(), "none");
    // A first-start ad on screen would have let analytics start early. As this one is not shown,
    // the ordinary wait of a second applies.
    EXPECT_FALSE(ads->CanInitAnalytics);
    Seconds(1);
    EXPECT_TRUE(ads->CanInitAnalytics) << "a second after the SDK was ready";
}

TEST_F(AdManagerTest, EveryPaidImpressionGoesToAnalyticsAndAttribution) {
    AdManager* ads = BootWithAnalytics();
    ASSERT_TRUE(UntilLoaded(ads));
    ads->ShowFull("button_back_home_lose_lv3", {});
    mediation().CloseAd();
    ASSERT_TRUE(UntilFetched());
    Step();
    nlohmann::ordered_json impression;
    for (auto& e : Events())
        if (e["event"] == "ad_impression") impression = e["params"];
    nlohmann::ordered_json expected = {{"ad_platform", engine::sdk::AdMediation::kPlatformName},
                                       {"ad_source", script.network},
                                       {"ad_unit_name", "full"},
                                       {"currency", "USD"},
                                       {"value", script.interstitial.revenue},
                                       {"placement", "button_back_home_lose_lv3"},
                                       {"country_code", script.countryCode},
                                       {"ad_format", "INTER"}};
    // An ordered_json object compares its members in sequence, so a changed order fails here just
    // as a changed value does.
    EXPECT_EQ(impression, expected) << "the same parameters in the same order";
    auto records = ReadLines(dir.path() / engine::sdk::Attribution::kFileName);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["environment"], "production");
    EXPECT_EQ(records[0]["placement"], "button_back_home_lose_lv3");
    EXPECT_EQ(records[0]["currency"], "USD");
    EXPECT_DOUBLE_EQ(records[0]["revenue"].get<double>(), script.interstitial.revenue);
}

TEST_F(AdManagerTest, InterstitialLoadFailuresRetryAfterDoublingDelays) {
    script.interstitial.loadFailures = 2;
    // With no load time of its own, each failure comes at the moment of its request, and the
    // delays between attempts are all that is measured.
    script.interstitial.loadDelay = 0;
    AdManager* ads = BootAds();
    ASSERT_TRUE(Until([&] { return ads->IsAdsInited; }));
    // Failures at once, then after 2 s; the third load, 4 s after that, fills.
    Seconds(5.8);
    // The third request falls at 2 + 4 = 6 seconds, so nothing may be loaded at 5.8 and the ad
    // must be there at 6.2.
    EXPECT_FALSE(ads->HaveShowFull());
    Seconds(0.4);
    EXPECT_TRUE(ads->HaveShowFull());
}

// The first load and its three retries make four attempts. Three failures therefore end with a
// loaded ad, while four use up every attempt and leave the slot empty.
TEST_F(AdManagerTest, RewardedLoadFailuresRetryAtOnceThreeTimesThenWaitForTheNextRequest) {
    struct Case {
        int failures;
        bool loadsBySelf;
    } cases[] = {{3, true}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failures);
        engine::Runtime fresh;
        Preferences::DeleteAll();
        script.rewarded.loadFailures = c.failures;
        AdManager* ads = BootAds();
        ASSERT_TRUE(Until([&] { return ads->IsAdsInited; }));
        // Ten seconds are far more than immediate retries need, so an empty slot afterwards shows
        // that no delayed retry is running, unlike for interstitials.
        Seconds(10);
        EXPECT_EQ(ads->IsRewardVideoAvailable(), c.loadsBySelf);
        std::vector<bool> answers;
        ads->ShowRewardedVideo("button_revive_lv1", [&](bool r) { answers.push_back(r); });
        if (!c.loadsBySelf) {
            EXPECT_EQ(answers, std::vector<bool>{false});
            EXPECT_TRUE(Until([&] { return ads->IsRewardVideoAvailable(); }))
                << "the show asked for a new one";
        }
    }
}

TEST_F(AdManagerTest, WithoutAnSdkKeyNothingLoadsAndAnalyticsNeverStarts) {
    AdManager* ads = BootAds(WithAppOpen(), [](AdManager& a) { a.androidIdSetting.SDK_KEY.clear(); });
    BootRemote();
    // Analytics normally starts a second after the ad SDK is ready. Five seconds without it show
    // that the whole chain, the remote fetch included, depends on that SDK.
    Seconds(5);
    EXPECT_FALSE(ads->IsAdsInited);
    EXPECT_FALSE(ads->CanInitAnalytics);
    EXPECT_FALSE(RemoteConfigController::Instance()->IsFetchComplete());
    std::vector<bool> answers;
    ads->ShowRewardedVideo("button_revive_lv1", [&](bool r) { answers.push_back(r); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    int opened = 0;
    ads->ShowAppOpen("app_unpause", [&] { ++opened; });
    EXPECT_EQ(opened, 1) << "answered at once";
}

TEST_F(AdManagerTest, ALaterDuplicateDestroysItselfAndTheFirstStays) {
    AdManager* first = BootAds();
    BootAds();
    // The duplicate is counted only after a frame, which gives its destruction time to take
    // effect.
    Step();
    EXPECT_EQ(AdManager::Ins(), first);
    EXPECT_EQ(engine::FindObjectsOfType<AdManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<LogEventManager>().size(), 1u);
}
