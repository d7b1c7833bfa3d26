/*
 * Exercises the event recorder and the ad revenue recorder through the JSON lines they leave in
 * the fixture's directory. A test makes its calls on the service that `Get` returns, then reads
 * the record file back with `Lines` or searches the engine log. Event parameters are compared as
 * dumped text, so key order and number types count as well as values. The dependency check answers
 * through a callback, so its test has to step a runtime before looking at the result.
 */
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "SdkFixture.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"

using engine::sdk::Analytics;
using engine::sdk::Attribution;

// The integer 3 must stay `3` and the float 1.0f must come out as `1.0`; an event without
// parameters still writes an empty object.
TEST_F(SdkTest, AnalyticsWritesOneLinePerEventWithTypedParametersInOrder) {
    auto& a = Analytics::Get();
    a.LogEvent("clickbanner");
    a.LogEvent("ad_impression",
               {{"ad_source", "House"}, {"value", 0.002}, {"ImpdauPassed", 3}, {"time_played", 1.0f}});
    auto lines = Lines(Analytics::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"clickbanner","params":{}})");
    EXPECT_EQ(
        lines[1].dump(),
        R"({"event":"ad_impression","params":{"ad_source":"House","value":0.002,"ImpdauPassed":3,"time_played":1.0}})");
    EXPECT_EQ(a.EventsPath(), dir.path() / Analytics::kFileName);
}

// Events logged while collection is off are discarded, not held back: turning it on again brings
// only `level_finish` into the file.
TEST_F(SdkTest, AnalyticsDropsEventsWhileCollectionIsOff) {
    auto& a = Analytics::Get();
    a.SetAnalyticsCollectionEnabled(false);
    a.LogEvent("level_start");
    a.SetAnalyticsCollectionEnabled(true);
    a.LogEvent("level_finish");
    auto lines = Lines(Analytics::kFileName);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "level_finish");
}

TEST_F(SdkTest, AnalyticsAnswersTheDependencyCheckLater) {
    struct Case {
        bool available;
        Analytics::DependencyStatus status;
    } cases[] = {{true, Analytics::DependencyStatus::Available},
                 {false, Analytics::DependencyStatus::Unavailable}};
    for (const Case& c : cases) {
        // Each case builds its own runtime before asking for the service, and steps that same
        // runtime below.
        engine::Runtime fresh;
        auto& a = Analytics::Get();
        a.dependenciesAvailable = c.available;
        std::optional<Analytics::DependencyStatus> answer;
        a.CheckAndFixDependencies([&](Analytics::DependencyStatus s) { answer = s; });
        EXPECT_FALSE(answer) << "never before the call returns";
        // The loop ends at the first answer and gives up after 60 steps. An empty optional equals
        // neither status, so an answer that never comes fails the comparison below.
        for (int i = 0; i < 60 && !answer; ++i) fresh.Step();
        EXPECT_EQ(answer, c.status);
    }
}

TEST_F(SdkTest, AnUnwritableEventFileIsReportedAndTheGameGoesOn) {
    std::filesystem::create_directories(dir.path() / Analytics::kFileName);  // a folder where the file goes
    Analytics::Get().LogEvent("level_start");
    EXPECT_TRUE(engine::Log::Contains("cannot append to"));
}

// A FIFO nobody reads in the file's place held the game inside `open` for good.
TEST_F(SdkTest, AFifoInPlaceOfAnEventFileHoldsNothingUpAndTheRecordIsReported) {
    const std::filesystem::path fifo = dir.path() / Analytics::kFileName;
    // Without the FIFO the event would go to an ordinary file and the timing below would prove
    // nothing, hence the assertion.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto started = std::chrono::steady_clock::now();
    Analytics::Get().LogEvent("level_start");
    // A blocking open of a FIFO for writing waits for a reader, and there is none here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_TRUE(engine::Log::Contains("cannot append to " + fifo.string()));
    EXPECT_TRUE(engine::Log::Contains("the record is lost"));
}

TEST_F(SdkTest, AttributionRecordsAdRevenueOnlyOnceStartedWithAToken) {
    auto& a = Attribution::Get();
    Attribution::AdRevenue revenue{
        Attribution::kSourceLocalMediation, 0.01, "USD", "House", "reward", "button_revive_lv1"};
    // Revenue is tracked three times: before any start, after a start without a token, and after a
    // full start. The single line expected at the end belongs to the third call, so the earlier
    // two are neither written nor kept for later.
    a.TrackAdRevenue(revenue);
    a.Start({});
    EXPECT_FALSE(a.IsEnabled());
    EXPECT_TRUE(engine::Log::Contains("no app token"));
    a.TrackAdRevenue(revenue);
    std::vector<std::string> forwarded;
    Attribution::Config config;
    config.appToken = "app";
    config.environment = Attribution::Environment::Production;
    config.logDelegate = [&](const std::string& line) { forwarded.push_back(line); };
    a.Start(config);
    EXPECT_TRUE(a.IsEnabled());
    EXPECT_FALSE(forwarded.empty()) << "the SDK's own lines go to the delegate";
    a.TrackAdRevenue(revenue);
    auto lines = Lines(Attribution::kFileName);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0].dump(),
        R"({"environment":"production","source":"shiver_local_mediation","revenue":0.01,"currency":"USD",)"
        R"("network":"House","ad_unit":"reward","placement":"button_revive_lv1"})");
}
