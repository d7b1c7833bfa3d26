/*
 * Checks how remote values are fetched from a file that plays the server, activated and read back
 * over the defaults. The data takes two steps: a fetch brings new values in, and an activation
 * puts them in force. Both finish through callbacks that run as the runtime steps, so tests step
 * it before looking at a result. `FetchAndActivate` wraps the whole round for tests concerned with
 * the outcome alone, while the first test walks through the stages by hand.
 */
#include "SdkFixture.h"
#include "engine/sdk/RemoteConfig.h"

using engine::sdk::RemoteConfig;

namespace {
class RemoteConfigSdkTest : public SdkTest {
  protected:
    RemoteConfig& remote() { return RemoteConfig::Get(); }
    // One fetch, and activation when it succeeded; the status it ended with.
    RemoteConfig::FetchStatus FetchAndActivate() {
        // On success `done` is set by the activation's callback, not by the fetch's, so the new
        // values are already in force when the loop ends. A failed fetch has nothing to activate
        // and finishes directly.
        bool done = false;
        remote().Fetch(0, [&] {
            if (remote().LastFetchStatus() == RemoteConfig::FetchStatus::Success) {
                remote().Activate([&](bool) { done = true; });
            } else {
                done = true;
            }
        });
        // Steps the current runtime and not the fixture's `rt`, because a test may have built a
        // fresh one for its case.
        for (int i = 0; i < 600 && !done; ++i) engine::Runtime::Current().Step();
        return remote().LastFetchStatus();
    }
};
}  // namespace

TEST_F(RemoteConfigSdkTest, ValuesInForceAreTheActivatedOnesThenTheDefaults) {
    Write("sdk/remote.json",
          R"({"a": "remote", "n": 45, "f": 2.5, "b": true, "o": {"x": [1, "y"]}, "none": null})");
    bool defaultsSet = false;
    remote().SetDefaults({{"a", "default"}, {"z", "only a default"}}, [&] { defaultsSet = true; });
    // Defaults can be read at once, although their callback waits for the next step.
    EXPECT_EQ(remote().GetString("a"), "default");
    rt.Step();
    EXPECT_TRUE(defaultsSet);
    EXPECT_EQ(remote().LastFetchStatus(), RemoteConfig::FetchStatus::NoFetchYet);
    bool fetched = false;
    remote().Fetch(0, [&] { fetched = true; });
    // The two waits bracket the delay: 0.05 s before it nothing has arrived, and 0.1 s later, 0.05
    // s past it, the fetch must have finished.
    Seconds(remote().fetchDelay - 0.05);
    EXPECT_FALSE(fetched);
    Seconds(0.1);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(remote().LastFetchStatus(), RemoteConfig::FetchStatus::Success);
    EXPECT_EQ(remote().GetString("a"), "default") << "fetched values wait for activation";
    bool changed = false;
    remote().Activate([&](bool c) { changed = c; });
    rt.Step();
    EXPECT_TRUE(changed);
    EXPECT_EQ(remote().GetString("a"), "remote");
    // Values of other JSON types are read as text: numbers and booleans as written, an object as
    // compact JSON, null as an empty string.
    EXPECT_EQ(remote().GetString("n"), "45");
    EXPECT_EQ(remote().GetString("f"), "2.5");
    EXPECT_EQ(remote().GetString("b"), "true");
    EXPECT_EQ(remote().GetString("o"), R"({"x":[1,"y"]})");
    EXPECT_EQ(remote().GetString("none"), "");
    EXPECT_EQ(remote().GetString("z"), "only a default");
    EXPECT_EQ(remote().GetString("missing"), "");
    // `changed` is still true from the first activation, so false also proves that this second
    // callback ran.
    remote().Activate([&](bool c) { changed = c; });
    rt.Step();
    EXPECT_FALSE(changed) << "nothing new to activate";
}

TEST_F(RemoteConfigSdkTest, AServerThatCannotServeFailsTheFetchAndTheValuesInForceStay) {
    // The brackets balance, so the text is valid JSON and its depth alone must make the fetch
    // fail.
    const std::string deep = "{\"a\":" + std::string(80000, '[') + std::string(80000, ']') + "}";
    std::string wide = "{";
    // Builds `{"k0":1,"k1":1,...}`; the comma is left out before the first key.
    for (int i = 0; i < 200000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    wide += "}";
    const std::string huge = "{\"a\":\"" + std::string(3u << 20, 'x') + "\"}";
    struct Case {
        const char* what;
        const char* text;  // null: no file
        bool named;        // given on the command line
        // Whether an error line is expected. Being offline is a failed fetch without one, whereas
        // a missing file that was named explicitly does log an error.
        bool error;
    } cases[] = {
        {"nested 80,000 deep", deep.c_str(), false, true},
        {"200,000 keys", wide.c_str(), false, true},
        {"3 MB", huge.c_str(), false, true},
        {"no server: offline", nullptr, false, false},
        {"a named server that is missing", nullptr, true, true},
        {"empty", "", false, true},
        {"not JSON", "{\"a\": ", false, true},
        {"not an object", "[\"a\"]", false, true},
        {"a bare value", "45", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime fresh;
        // Cleared after the runtime is built, so the scan for error lines below sees just what
        // this case logs.
        engine::Log::Clear();
        auto file = dir.path() / "server.json";
        std::filesystem::remove(file);
        // Both possible server files go, or a case without a file would be served the one left by
        // the case before.
        std::filesystem::remove(dir.path() / "sdk" / "remote.json");
        // Null writes no file, while an empty string writes an empty one; the two are separate
        // cases.
        if (c.text) Write(c.named ? "server.json" : "sdk/remote.json", c.text);
        if (c.named) remote().SetServerFile(file);
        remote().SetDefaults({{"a", "default"}}, {});
        EXPECT_EQ(FetchAndActivate(), RemoteConfig::FetchStatus::Failure);
        EXPECT_EQ(remote().GetString("a"), "default");
        bool errorLogged = false;
        for (auto& l : engine::Log::Lines()) errorLogged |= l.level == engine::Log::Level::Error;
        EXPECT_EQ(errorLogged, c.error);
    }
}

// One oversized value does not fail the fetch: its key falls back to the default and the other key
// is kept. The limit plus one is the 65537 in the message, so 65536 bytes still fit.
TEST_F(RemoteConfigSdkTest, AValueTooLongToCacheIsLeftOutWithAnErrorLine) {
    Write("sdk/remote.json",
          "{\"a\":\"" + std::string(RemoteConfig::kMaxValueBytes + 1, 'x') + "\",\"b\":\"kept\"}");
    remote().SetDefaults({{"a", "default"}}, {});
    ASSERT_EQ(FetchAndActivate(), RemoteConfig::FetchStatus::Success);
    EXPECT_EQ(remote().GetString("a"), "default");
    EXPECT_EQ(remote().GetString("b"), "kept");
    EXPECT_TRUE(engine::Log::Contains("a is 65537 bytes"));
}

TEST_F(RemoteConfigSdkTest, TheNamedServerFileIsReadInsteadOfTheDataDirectoryOne) {
    Write("sdk/remote.json", R"({"a": "data dir"})");
    auto named = Write("elsewhere.json", R"({"a": "named"})");
    remote().SetServerFile(named);
    EXPECT_EQ(remote().ServerFile(), named);
    ASSERT_EQ(FetchAndActivate(), RemoteConfig::FetchStatus::Success);
    EXPECT_EQ(remote().GetString("a"), "named");
}

TEST_F(RemoteConfigSdkTest, AFetchYoungerThanTheExpirationIsNotAskedAgain) {
    Write("sdk/remote.json", R"({"a": "first"})");
    ASSERT_EQ(FetchAndActivate(), RemoteConfig::FetchStatus::Success);
    Write("sdk/remote.json", R"({"a": "second"})");
    bool done = false;
    // The last fetch is far younger than 3600 seconds, so the changed file is not read and the
    // activation leaves `first` in force.
    remote().Fetch(3600, [&] { done = true; });
    rt.Step();
    ASSERT_TRUE(done) << "answered from the last fetch without a round trip";
    remote().Activate({});
    rt.Step();
    EXPECT_EQ(remote().GetString("a"), "first");
    ASSERT_EQ(FetchAndActivate(), RemoteConfig::FetchStatus::Success);
    EXPECT_EQ(remote().GetString("a"), "second") << "expiration 0 always asks";
}
