/*
 * Checks how the ad settings are read from JSON and what replaces values that cannot be used.
 * Write puts a text where DefaultPath looks, Load reads it back, and Parse takes a text directly.
 * Results are compared with a default-constructed AdsConfig, and the log shows whether a problem
 * was reported. A missing file is normal and stays silent; an unusable one is logged.
 */
#include <chrono>
#include <filesystem>

#include "SdkFixture.h"
#include "engine/sdk/AdsConfig.h"

using engine::sdk::AdsConfig;

TEST_F(SdkTest, AdsConfigWithoutAFileIsTheBuiltInScriptQuietly) {
    AdsConfig c = AdsConfig::Load(AdsConfig::DefaultPath());
    EXPECT_EQ(AdsConfig::DefaultPath(), dir.path() / "sdk" / "ads.json");
    EXPECT_FLOAT_EQ(c.interstitial.fillRate, 1);
    EXPECT_TRUE(c.headlessAutoClose);
    EXPECT_GT(c.rewarded.length, 0);
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(SdkTest, AdsConfigReadsWhatTheFileGivesAndKeepsTheRest) {
    Write("sdk/ads.json",
          R"({"initDelay": 2, "rewarded": {"fillRate": 0.5, "length": 3}, "tablet": true, "extra": 1})");
    AdsConfig c = AdsConfig::Load(AdsConfig::DefaultPath());
    // Taking the expected values from a default object keeps the test valid when a built-in
    // setting changes.
    const AdsConfig d;
    EXPECT_FLOAT_EQ(c.initDelay, 2);
    EXPECT_FLOAT_EQ(c.rewarded.fillRate, 0.5f);
    EXPECT_FLOAT_EQ(c.rewarded.length, 3);
    EXPECT_FLOAT_EQ(c.rewarded.loadDelay, d.rewarded.loadDelay);
    EXPECT_DOUBLE_EQ(c.rewarded.revenue, d.rewarded.revenue);
    EXPECT_TRUE(c.tablet);
    EXPECT_EQ(c.countryCode, d.countryCode);
    // The unknown key "extra" is passed over without a log line.
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(SdkTest, AnUnusableAdsConfigIsReportedAndTheBuiltInScriptServes) {
    // The cases cover an empty text, broken JSON, a wrong top-level type and fields of the wrong
    // type. A number does not pass for a boolean, so 1 is rejected for headlessAutoClose.
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"", "is empty"},
        {"  \n", "is empty"},
        {"{\"initDelay\": ", "not JSON"},
        {"[1, 2]", "not an object"},
        {R"({"rewarded": {"length": "long"}})", "rewarded.length"},
        {R"({"headlessAutoClose": 1})", "headlessAutoClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Exactly one line is expected per case, so the previous case's error has to go first.
        engine::Log::Clear();
        Write("sdk/ads.json", c.text);
        AdsConfig read = AdsConfig::Load(AdsConfig::DefaultPath());
        EXPECT_FLOAT_EQ(read.rewarded.length, AdsConfig{}.rewarded.length);
        EXPECT_TRUE(read.headlessAutoClose);
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_EQ(engine::Log::Lines()[0].level, engine::Log::Level::Error);
        EXPECT_NE(engine::Log::Lines()[0].text.find(c.mentions), std::string::npos)
            << engine::Log::Lines()[0].text;
    }
}

TEST_F(SdkTest, AdsConfigValuesOutOfRangeFallBackOneByOne) {
    // Each text holds one value outside its range, below or above; 1e9 shows that length has an
    // upper limit as well.
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"interstitial": {"fillRate": 1.5}})", "interstitial.fillRate"},
        {R"({"appOpen": {"loadDelay": -1}})", "appOpen.loadDelay"},
        {R"({"banner": {"loadFailures": -2}})", "banner.loadFailures"},
        {R"({"rewarded": {"length": 1e9}})", "rewarded.length"},
        {R"({"initDelay": -0.5})", "initDelay"},
    };
    const AdsConfig d;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Log::Clear();
        AdsConfig read = AdsConfig::Parse(c.text, "test");
        EXPECT_TRUE(engine::Log::Contains(c.field));
        // All five fields are compared in each case: the bad value must fall back and the other
        // four must stay at their defaults.
        EXPECT_FLOAT_EQ(read.interstitial.fillRate, d.interstitial.fillRate);
        EXPECT_FLOAT_EQ(read.appOpen.loadDelay, d.appOpen.loadDelay);
        EXPECT_EQ(read.banner.loadFailures, d.banner.loadFailures);
        EXPECT_FLOAT_EQ(read.rewarded.length, d.rewarded.length);
        EXPECT_FLOAT_EQ(read.initDelay, d.initDelay);
    }
}

// A 2 GB script (sparse, so it costs no disk) was read whole: 4 GB of memory and seconds. Its
// size refuses it before a byte is read.
TEST_F(SdkTest, AnAdsConfigFarBeyondItsBoundIsRefusedUnread) {
    Write("sdk/ads.json", "{}");
    // 2 shifted left by 30 is 2147483648, the size quoted in the expected message. The ull suffix
    // matters, as the result does not fit a 32-bit int.
    std::filesystem::resize_file(AdsConfig::DefaultPath(), 2ull << 30);
    const auto started = std::chrono::steady_clock::now();
    AdsConfig c = AdsConfig::Load(AdsConfig::DefaultPath());
    // Half a second is ample for a size check but short for reading 2 GB, so a full read would
    // show up here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    EXPECT_TRUE(c.headlessAutoClose);
    EXPECT_TRUE(engine::Log::Contains(
        "is 2147483648 bytes, more than the 65536 allowed; built-in ad settings in force"));
}
