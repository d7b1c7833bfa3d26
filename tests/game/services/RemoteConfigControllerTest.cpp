/*
 * Follows remote values from the declaration through the cache and the fetch to the typed reads
 * the game makes. A declared default is replaced by a usable cached text at start, and that by a
 * served value that passes its bounds; the value then in force is cached for the next run. Served
 * values and cached texts must be in place before boot, and the result is read after the fetch.
 * The later tests cover the start-up chain, which runs once and only after the ad SDK.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "ServiceFixture.h"
#include "content/services/ServiceContent.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "game/services/APIManager.h"
#include "game/services/RemoteValueBounds.h"
#include "game/services/StaticClass.h"

using engine::Preferences;

namespace {
class RemoteConfigTest : public ServiceTest {
  protected:
    // The whole service layer with the resource declaration, app-open ads off.
    RemoteConfigController* Boot(const std::string& declaration = kDeclaration) {
        // The ads are booted first because the fetch waits for their SDK, and the stored ad
        // setting is one of the defaults handed to remote configuration.
        BootAds();
        return BootRemote(declaration);
    }
};
}  // namespace

// No server file is written, yet the fetch completes. Values are cached as plain text under a
// prefixed key, so 30.5 is stored as "30.5".
TEST_F(RemoteConfigTest, OfflineTheDeclaredDefaultsAreInForceAndCached) {
    RemoteConfigController* remote = Boot();
    ASSERT_TRUE(UntilFetched());
    EXPECT_EQ(remote->GetValue<int>("Time_Show_Suggest"), 60);
    EXPECT_FLOAT_EQ(remote->GetValue<float>("Cooldown_Clawmachine"), 30.5f);
    EXPECT_EQ(Preferences::GetString("RemoteConfigData_Time_Show_Suggest"), "60");
    EXPECT_EQ(Preferences::GetString("RemoteConfigData_Cooldown_Clawmachine"), "30.5");
    EXPECT_EQ(Preferences::GetString("RemoteConfigData_Time_Load_AOA"), "8");
}

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsAndAreCached) {
    // A number and a text holding a number are both accepted from the server, so 45 and "2.5" read
    // alike.
    WriteServer(R"({"Time_Show_Suggest": 45, "Time_Load_AOA": "2.5", "Unknown": 1})");
    RemoteConfigController* remote = Boot();
    ASSERT_TRUE(UntilFetched());
    EXPECT_EQ(remote->GetValue<int>("Time_Show_Suggest"), 45);
    EXPECT_FLOAT_EQ(remote->GetValue<float>("Time_Load_AOA"), 2.5f);
    EXPECT_FLOAT_EQ(remote->GetValue<float>("Cooldown_Clawmachine"), 30.5f)
        << "not on the server: the default";
    EXPECT_EQ(Preferences::GetString("RemoteConfigData_Time_Show_Suggest"), "45");
    EXPECT_FALSE(Preferences::HasKey("RemoteConfigData_Unknown")) << "only declared keys are cached";
}

TEST_F(RemoteConfigTest, TheCacheOfTheLastRunIsTheDefaultOfAnOfflineRun) {
    Preferences::SetString("RemoteConfigData_Time_Show_Suggest", "90");
    RemoteConfigController* remote = Boot();
    // No frame has run yet, so 90 can only come from the cache, which goes before the declared 60.
    EXPECT_EQ(remote->GetValue<int>("Time_Show_Suggest"), 90) << "in force before any fetch";
    ASSERT_TRUE(UntilFetched());
    EXPECT_EQ(remote->GetValue<int>("Time_Show_Suggest"), 90);
    EXPECT_EQ(Preferences::GetString("RemoteConfigData_Time_Show_Suggest"), "90");
}

TEST_F(RemoteConfigTest, ACachedValueTooLongForAFetchIsNotUsedAndIsReplaced) {
    // This is 50 MiB of nines. Such a text is turned down for its length and reported, and the
    // fetch then overwrites it with the default.
    Preferences::SetString("RemoteConfigData_Time_Show_Suggest", std::string(50u << 20, '9'));
    RemoteConfigController* remote = Boot();
    EXPECT_EQ(remote->GetValue<int>("Time_Show_Suggest"), 60) << "the declared default";
    EXPECT_TRUE(engine::Log::Contains("more than a remote value may be"));
    ASSERT_TRUE(UntilFetched());
    EXPECT_EQ(Preferences::GetString("RemoteConfigData_Time_Show_Suggest"), "60");
}

// The text is kept as it came and judged anew for each type asked for. "2.5" gives the default 60
// as an int but 2.5 as a float, and "99999999999" overflows int yet is a valid float. The error
// flag covers both reads, so one failing read is enough to set it.
TEST_F(RemoteConfigTest, ValuesReadAsTheirDeclaredTypeOrTheDeclaredDefault) {
    struct Case {
        const char* data;
        const char* declared;
        int asInt;
        float asFloat;
        bool error;
    } cases[] = {
        {"7", "60", 7, 7, false},
        {"30", "60", 30, 30, false},
        {"2.5", "60", 60, 2.5f, true},  // not an integer: the declared default for int
        {"abc", "60", 60, 60, true},
        {"\"7\"", "60", 60, 60, true},  // a quoted text is not a number
        {"", "60", 60, 60, true},
        {"99999999999", "60", 60, 99999999999.0f, true},  // beyond int
        {"abc", "soon", 0, 0, true},                      // a bad default as well: 0
        // The number's text and nothing else, as the stored numbers are.
        {" 60", "30", 30, 30, true},
        {"60 ", "30", 30, 30, true},
        {"-5", "30", -5, -5, false},
        {"2e1", "30", 30, 20, true},  // no integer, a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        RemoteConfigData data{"Time_Show_Suggest", c.data, c.declared};
        engine::Log::Clear();
        EXPECT_EQ(data.GetValue<int>(), c.asInt);
        EXPECT_FLOAT_EQ(data.GetValue<float>(), c.asFloat);
        EXPECT_EQ(engine::Log::Contains("is not"), c.error);
    }
}

TEST_F(RemoteConfigTest, ANumberFollowedByANulIsNoNumberAndTheLineShowsTheNul) {
    // The explicit length of 2 keeps the NUL inside the string. Without it the text would end
    // after the 5 and read as a valid number.
    RemoteConfigData data{"Time_Show_Suggest", std::string("5\0", 2), "60"};
    EXPECT_EQ(data.GetValue<int>(), 60);
    EXPECT_TRUE(engine::Log::Contains(R"(Time_Show_Suggest = "5\u0000" is not an integer)"));
}

// The upper bounds are inclusive: 3600 is taken for Time_Show_Suggest and 3601 refused. A refused
// value falls back to the cached one if there is one, as with "12", and otherwise to the declared
// default. Negative numbers are not refused in general, and their users have to cope with them.
TEST_F(RemoteConfigTest, BoundedValuesOutsideTheirBoundsAreRefusedNotCachedAndTheValueInForceStays) {
    struct Case {
        const char* key;
        std::string server;   // the served value, as JSON
        const char* cached;   // RemoteConfigData_<key> before the run; null: absent
        std::string inForce;  // the value afterwards, which is also what is cached
        bool refused;
    } cases[] = {
        {"Time_Load_AOA", "1e30", nullptr, "8", true},
        {"Time_Load_AOA", "3.4e38", nullptr, "8", true},
        {"Time_Load_AOA", "100000", "12", "12", true},  // the last good value stays
        {"Time_Load_AOA", "60", nullptr, "60", false},
        {"Time_Load_AOA", "-5", nullptr, "-5", false},  // below 3 s: the first stage decides
        {"Time_Load_AOA", "\"soon\"", nullptr, "8", true},
        {"Time_Show_Suggest", "3601", nullptr, "60", true},
        {"Time_Show_Suggest", "0", nullptr, "0", false},  // the hint timer refuses it itself
        {"Time_Show_Suggest", "2.5", nullptr, "60", true},
        {"Time_Show_Suggest", "\" 60\"", nullptr, "60", true},
        {"Time_Show_Suggest", "3600", nullptr, "3600", false},
        {"Cooldown_Clawmachine", "3601", nullptr, "30.5", true},
        {"Cooldown_Clawmachine", "-5", nullptr, "-5", false},  // the machine is lost at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.server);
        engine::Runtime fresh;
        engine::Log::Clear();
        Preferences::DeleteAll();
        if (c.cached) Preferences::SetString(std::string("RemoteConfigData_") + c.key, c.cached);
        // The served value is inserted as raw JSON, so the entries with escaped quotes arrive as
        // texts and the others as numbers.
        WriteServer("{\"" + std::string(c.key) + "\": " + c.server + "}");
        RemoteConfigController* remote = Boot();
        ASSERT_TRUE(UntilFetched());
        EXPECT_EQ(Preferences::GetString(std::string("RemoteConfigData_") + c.key), c.inForce);
        // The read value and the cached text must agree, so both are checked against the same
        // expected text.
        EXPECT_FLOAT_EQ(remote->GetValue<float>(c.key), std::stof(c.inForce));
        EXPECT_EQ(engine::Log::Contains("is refused"), c.refused);
    }
}

// The bounds apply to the cache as well as to the fetch, so a text stored before a bound existed
// cannot come into force. No server is written, so the 8 that replaces it is the declared default.
TEST_F(RemoteConfigTest, ABadValueCachedByAnOlderGameIsNotUsedAtStart) {
    for (const char* cached : {"1e30", "100000", " 60", "nan"}) {
        SCOPED_TRACE(cached);
        engine::Runtime fresh;
        engine::Log::Clear();
        Preferences::SetString("RemoteConfigData_Time_Load_AOA", cached);
        RemoteConfigController* remote = Boot();
        EXPECT_FLOAT_EQ(remote->GetValue<float>("Time_Load_AOA"), 8)
            << "the declared default, before any fetch";
        EXPECT_TRUE(engine::Log::Contains("the cached Time_Load_AOA"));
        ASSERT_TRUE(UntilFetched()) << "offline";
        EXPECT_EQ(Preferences::GetString("RemoteConfigData_Time_Load_AOA"), "8");
    }
}

TEST_F(RemoteConfigTest, EveryBoundIsFiniteAndTheShippedDefaultsAreInsideTheirs) {
    content::RegisterServiceContent();
    auto text = engine::Resources::Load<std::string>(APIManager::DeclarationName());
    ASSERT_TRUE(text);
    RemoteConfigController* remote = BootRemote(*text);
    // The declared default is the last value to fall back on, so it must pass its own bound. An
    // infinite bound would limit nothing, and a comparison with NaN is false, so the table must
    // hold finite numbers in rising order.
    for (const RemoteValueBound& bound : RemoteValueBounds::kTable) {
        SCOPED_TRACE(bound.key);
        EXPECT_TRUE(std::isfinite(bound.lowest) && std::isfinite(bound.highest) &&
                    bound.lowest < bound.highest);
        auto declared = std::find_if(remote->RemoteData().begin(), remote->RemoteData().end(),
                                     [&](const RemoteConfigData& d) { return d.Key == bound.key; });
        ASSERT_NE(declared, remote->RemoteData().end()) << "a bound for a key the game does not declare";
        EXPECT_EQ(RemoteValueBounds::Refusal(bound.key, declared->Default), std::nullopt);
    }
}

TEST_F(RemoteConfigTest, AKeyThatIsNotDeclaredReadsAsZero) {
    RemoteConfigController* remote = Boot();
    // There is no declared default to fall back on for an unknown key, so a misspelt name gives 0
    // rather than a failure.
    EXPECT_EQ(remote->GetValue<int>("Missing"), 0);
    EXPECT_EQ(remote->GetValue<float>("time_show_suggest"), 0.0f) << "keys are case-sensitive";
}

// Carriage returns are taken out before the link is tested for being empty. A served "\r"
// therefore counts as empty and leaves the old link, while the newline in the first case stays.
TEST_F(RemoteConfigTest, TheMoreGamesLinkIsStoredWithoutCarriageReturnsAndAnEmptyOneChangesNothing) {
    struct Case {
        const char* server;
        const char* expected;
    } cases[] = {
        {R"({"test_android_more_game_link": "https://example.org/more\r\n"})", "https://example.org/more\n"},
        {R"({"test_android_more_game_link": "\r"})", "kept"},
        {R"({"test_android_more_game_link": ""})", "kept"},
        {R"({})", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        engine::Runtime fresh;
        // A known link is set again for each case, since the one stored by the case before would
        // otherwise show up as the result.
        StaticClass::SetMoreGameLink("kept");
        WriteServer(c.server);
        Boot();
        ASSERT_TRUE(UntilFetched());
        EXPECT_EQ(StaticClass::MoreGameLink(), c.expected);
        EXPECT_EQ(Preferences::GetString("MoreGame"), c.expected);
    }
}

TEST_F(RemoteConfigTest, TheDefaultsCarryTheAdKeyWithTheStoredSettingAndEveryDeclaredKey) {
    Preferences::SetString("MoreGame", "https://example.org");
    RemoteConfigController* remote = Boot();
    ASSERT_TRUE(UntilFetched());
    const auto& d = remote->defaults();
    EXPECT_EQ(d.at("test_android"), Preferences::GetString("AdsSetting"));
    EXPECT_EQ(d.at("test_android_more_game_link"), "https://example.org");
    EXPECT_EQ(d.at("test_android_notification_setting"), "O");
    EXPECT_EQ(d.at("Time_Show_Suggest"), "60");
    // Six are the three test_android keys, for the ad setting, the link and the notification
    // setting, and the three declared keys.
    EXPECT_EQ(d.size(), 6u);
}

TEST_F(RemoteConfigTest, ADeclarationOfTheAdKeyIsReportedAndTheFetchStillCompletes) {
    RemoteConfigController* remote = Boot(R"({"test_android": "x", "Time_Show_Suggest": 60})");
    ASSERT_TRUE(UntilFetched());
    EXPECT_TRUE(engine::Log::Contains("test_android is declared twice"));
    // The manager puts its own ad entry in first, so a declaration cannot take the place of the
    // stored ad setting. It is reported and skipped without stopping the start-up.
    EXPECT_NE(remote->defaults().at("test_android"), "x") << "the first value stands";
}

TEST_F(RemoteConfigTest, AnUnreadableDeclarationDeclaresNothingAndTheFetchStillCompletes) {
    RemoteConfigController* remote = Boot("{not json");
    ASSERT_TRUE(UntilFetched());
    // The keys are gone, not only their values, so reads fall to 0. The fetch must still complete,
    // because waiting events and the loading screen depend on it.
    EXPECT_TRUE(remote->RemoteData().empty());
    EXPECT_TRUE(engine::Log::Contains("declaration is not a JSON object"));
}

TEST_F(RemoteConfigTest, OneFetchPerRunAndALateSubscriberHearsNothing) {
    RemoteConfigController* remote = Boot();
    int early = 0, late = 0;
    remote->OnFetchComplete.Add([&] { ++early; });
    ASSERT_TRUE(UntilFetched());
    // The event is not replayed for those who subscribe after it. Code that may arrive late has to
    // ask IsFetchComplete first.
    remote->OnFetchComplete.Add([&] { ++late; });
    Seconds(30);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
}

TEST_F(RemoteConfigTest, UnavailableAnalyticsMeansNoFetchAndNoEventsThisRun) {
    // This has to be set before boot, as the answer decides whether the start-up chain goes on at
    // all. The event reported below is accepted but stays unsent.
    engine::sdk::Analytics::Get().dependenciesAvailable = false;
    RemoteConfigController* remote = Boot();
    LogEventManager::Ins()->LogAnalyticsEvent("level_start");
    Seconds(10);
    EXPECT_FALSE(remote->IsFetchComplete());
    EXPECT_TRUE(engine::Log::Contains("Could not resolve all analytics dependencies"));
    EXPECT_FALSE(engine::Log::Contains("StartFetchData"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(RemoteConfigTest, TheStartUpChainRunsInItsOrderAfterTheAdSdk) {
    BootAds();
    BootRemote();
    // Nothing of analytics before the ad SDK has been ready for a second.
    Seconds(1.4);
    EXPECT_FALSE(engine::Log::Contains("Enabling data collection."));
    ASSERT_TRUE(UntilFetched());
    const std::vector<std::string> chain = {
        "Enabling data collection.", "Set user properties.", "WaitAds", "InitDefault", "SetDefaultData",
        "EndInitDefaultData",        "StartFetchData"};
    size_t next = 0;
    // Other log lines may stand between the steps, but the steps themselves must appear in this
    // order. The index stops at the first one not found, which the message below names.
    for (auto& line : engine::Log::Lines())
        if (next < chain.size() && line.text == chain[next]) ++next;
    EXPECT_EQ(next, chain.size()) << "stopped before " << (next < chain.size() ? chain[next] : "");
    auto& analytics = engine::sdk::Analytics::Get();
    EXPECT_TRUE(analytics.collectionEnabled());
    EXPECT_EQ(analytics.userProperties().at("sign_up_method"), "Google");
    EXPECT_EQ(analytics.sessionTimeout(), std::chrono::minutes(30));
}

TEST_F(RemoteConfigTest, APIManagerMakesOneServiceObjectHowOftenItIsCalled) {
    content::RegisterServiceContent();
    APIManager::CreateAdServices();
    // Creating the ad services alone does not count as loading the API; only Init does, and a
    // second Init must add nothing.
    EXPECT_FALSE(APIManager::isLoadAPI());
    APIManager::Init();
    APIManager::Init();
    EXPECT_TRUE(APIManager::isLoadAPI());
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<RemoteConfigController>().size(), 1u);
    ASSERT_NE(RemoteConfigController::Instance(), nullptr);
    EXPECT_EQ(RemoteConfigController::Instance()->gameObject()->name, "API Controller");
    // The object lives in the persistent scene and not in the one that was active when Init was
    // called.
    EXPECT_EQ(RemoteConfigController::Instance()->gameObject()->scene(), &RT().persistentScene());
    ASSERT_TRUE(UntilFetched());
}

TEST_F(RemoteConfigTest, TheShippedDeclarationDeclaresTheThreeKeysWithPositiveDefaultsAndNoAdKey) {
    content::RegisterServiceContent();
    auto text = engine::Resources::Load<std::string>(APIManager::DeclarationName());
    ASSERT_TRUE(text);
    RemoteConfigController* remote = BootRemote(*text);
    EXPECT_GT(remote->GetValue<int>("Time_Show_Suggest"), 0);
    EXPECT_GT(remote->GetValue<float>("Cooldown_Clawmachine"), 0.0f);
    EXPECT_GT(remote->GetValue<float>("Time_Load_AOA"), 3.0f)
        << "the loading screen's first stage alone takes 3 s";
    for (const auto& data : remote->RemoteData())
        EXPECT_EQ(data.Key.rfind("test_android", 0), std::string::npos);
}
