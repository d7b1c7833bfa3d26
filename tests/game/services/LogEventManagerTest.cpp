/*
 * Checks how game events become analytics records: the name and parameters are fixed when the
 * event is reported, the event waits for the remote fetch, and it is then written in the order of
 * reporting. The tests boot the ads before the remote configuration, report through the static
 * helpers or the manager, and read the written records back. A report made before the manager
 * exists is lost, whereas one made after it is kept until the fetch or the quit.
 */
#include "ServiceFixture.h"
#include "engine/sdk/Attribution.h"
#include "engine/time/Time.h"
#include "game/services/Analytic.h"

namespace {
class LogEventTest : public ServiceTest {
  protected:
    void Boot() {
        BootAds();
        BootRemote();
    }
};
}  // namespace

// A run of characters other than letters, digits and underscores becomes one underscore, and
// repeated underscores shrink to one as well. In "level 3 -- start!" the four characters after the
// 3 give a single underscore, and the two bytes of the accented letter merge with the space after
// them.
TEST(LogEventManagerNames, AreNormalisedToLowerSnakeCase) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"ClickBanner", "clickbanner"},
        {"show_interstitial_ads_suscces", "show_interstitial_ads_suscces"},
        {"level 3 -- start!", "level_3_start_"},
        {"use key@level.2", "use_key_level_2"},
        {"__x", "_x"},
        {"caf\xc3\xa9 open", "caf_open"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LogEventManager::NormalizeEventName(c.name), c.expected) << c.name;
}

TEST_F(LogEventTest, EventsWaitForTheFetchAndThenGoOutInTheOrderAsked) {
    Boot();
    // The delay can still be set after Boot, because the fetch starts only once the ad SDK and
    // analytics are up.
    engine::sdk::RemoteConfig::Get().fetchDelay = 90;  // the fetch lands in the second minute
    Step();
    Analytic::LogLevelStart(1);
    LogEventManager::OnBannerClick();
    Analytic::LogBooster(1, "speed_up");
    Seconds(60);
    EXPECT_TRUE(Events().empty()) << "held back until the fetch";
    ASSERT_TRUE(UntilFetched(60));
    Step();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"level_start", "clickbanner", "booster"}));
    auto events = Events();
    EXPECT_EQ(events[0]["params"], nlohmann::ordered_json({{"level", "1"}, {"time_played", 1.0}}))
        << "time_played as it was when asked, not when sent";
    // The comparison above treats 1 and 1.0 as equal, so the type needs a check of its own.
    EXPECT_TRUE(events[0]["params"]["time_played"].is_number_float());
    EXPECT_EQ(events[2]["params"].dump(), R"({"level":"1","type":"speed_up","time_played":1.0})");

    Analytic::LogLevelFinish(1);
    EXPECT_EQ(EventNames().back(), "level_finish") << "after the fetch, sent at once: the run may end first";
    // About a minute and a half has passed, which rounds up to 2, while the events reported at the
    // start kept their 1.0.
    EXPECT_EQ(Events().back()["params"]["time_played"], 2.0);
}

TEST_F(LogEventTest, EventsStillWaitingAtQuitAreWrittenNotLost) {
    Boot();
    engine::sdk::RemoteConfig::Get().fetchDelay = 90;
    Step();
    Analytic::LogLevelStart(1);
    Seconds(60);
    ASSERT_TRUE(Events().empty());
    // The fetch is still half a minute away here. Quitting has to write the waiting events itself,
    // as no later frame will do it.
    RT().NotifyQuit();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"level_start"}));
}

TEST_F(LogEventTest, TimePlayedIsWholeMinutesRoundedUp) {
    struct Case {
        double seconds;
        float minutes;
    } cases[] = {{0, 0}, {1.0 / 60, 1}, {59.5, 1}, {60.5, 2}, {119.5, 2}, {120.5, 3}};
    double now = 0;
    for (const Case& c : cases) {
        // The table holds times since the start, so each round advances by the difference only. A
        // single frame already counts as a full minute, and 60.5 seconds as two.
        Seconds(c.seconds - now);
        now = c.seconds;
        EXPECT_FLOAT_EQ(Analytic::GetTimePlayed(), c.minutes) << c.seconds << " s";
    }
}

TEST_F(LogEventTest, ProgressEventsCarryTheirLevelAndTheAdEventsTheirPlacement) {
    Boot();
    ASSERT_TRUE(UntilFetched());
    LogEventManager* log = LogEventManager::Ins();
    Analytic::LogLevelFail(4);
    Analytic::LogLevelFailByBird(4);
    Analytic::LogUnlockStage(5);
    // The flag is sent as the text "True" or "False", not as a JSON boolean, and levels are texts
    // too, while the time played stays a number.
    log->OnCallShowInterstitialAds(true, "button_continue_lv4");
    log->OnCallShowRewardedVideoAds(false, "button_revive_lv4");
    log->OnCallShowInterstitialAdsSuccess("button_continue_lv4");
    log->OnShowAoaAdsClick("app_unpause");
    Step();
    auto events = Events();
    std::vector<std::string> lines;
    for (auto& e : events)
        if (e["event"] != "ad_impression") lines.push_back(e.dump());
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"({"event":"level_failed","params":{"level":"4","time_played":1.0}})",
            R"({"event":"failed_by_bird","params":{"level":"4","time_played":1.0}})",
            R"({"event":"unlock_stage","params":{"level":"5","time_played":1.0}})",
            R"({"event":"show_interstitial_ads","params":{"has_ads":"True","placement":"button_continue_lv4"}})",
            R"({"event":"show_rewarded_ads","params":{"has_ads":"False","placement":"button_revive_lv4"}})",
            R"({"event":"show_interstitial_ads_suscces","params":{"placement":"button_continue_lv4"}})",
            R"({"event":"show_aoa_ads_click","params":{"placement":"app_unpause"}})",
        }));
}

// Both calls must do nothing when no manager exists. They are not kept for later either, so
// booting and fetching afterwards brings out no event.
TEST_F(LogEventTest, AReportWithoutTheServiceIsDropped) {
    Analytic::LogLevelStart(1);
    LogEventManager::OnBannerClick();
    Boot();
    ASSERT_TRUE(UntilFetched());
    Step();
    EXPECT_TRUE(Events().empty());
}

TEST_F(LogEventTest, WaitInitAttributionAnswersOnceTheAttributionSdkIsOn) {
    Boot();
    int called = 0;
    LogEventManager::Ins()->WaitInitAttribution([&] { ++called; });
    Step();
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(Until([] { return engine::sdk::Attribution::Get().IsEnabled(); }));
    // The callback is given a frame after the SDK turns on, and must have run exactly once by
    // then.
    Step();
    EXPECT_EQ(called, 1);
}
