/*
 * Writes records to JSON text, reads them back and checks the exact text, the values and the error
 * messages. A record lists its members in JsonMembers, and that list drives both directions,
 * including records and arrays nested inside. A read is all or nothing: on a failure the record
 * keeps its former values and the result names the member at fault. Further tests cover parsing
 * floats by themselves, walking a parsed tree, and the limits on bytes, members and depth.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/json/Json.h"

using engine::Json;
using engine::JsonMember;

namespace {
struct GamePlayProfile {
    int32_t Level = 1;
    bool Music = true;
    bool Sound = true;
    std::vector<int32_t> CountRewardsUnlockMap;

    // The order here is the order in the written text, which the tests compare character by
    // character. A field left out of the list would be neither written nor read.
    static auto JsonMembers() {
        return std::make_tuple(JsonMember("Level", &GamePlayProfile::Level),
                               JsonMember("Music", &GamePlayProfile::Music),
                               JsonMember("Sound", &GamePlayProfile::Sound),
                               JsonMember("CountRewardsUnlockMap", &GamePlayProfile::CountRewardsUnlockMap));
    }
    bool operator==(const GamePlayProfile&) const = default;
};

struct PlayerProfile {
    bool Tutorials = false;
    float SensitivityCam = 0.5f;

    static auto JsonMembers() {
        return std::make_tuple(JsonMember("Tutorials", &PlayerProfile::Tutorials),
                               JsonMember("SensitivityCam", &PlayerProfile::SensitivityCam));
    }
    bool operator==(const PlayerProfile&) const = default;
};

enum class Mood : int8_t { Calm = 1, Scared = 2 };
// Gives the first and last valid values, both included. Without a range a number such as 3 would
// fit the int8_t and become a Mood that has no enumerator.
constexpr engine::JsonEnumRange<Mood> JsonEnumRangeOf(Mood) {
    return {Mood::Calm, Mood::Scared};
}

// Every supported kind of member, nested records included.
struct Everything {
    int64_t big = 0;
    double exact = 0;
    std::string text;
    Mood mood = Mood::Calm;
    std::vector<PlayerProfile> players;
    std::vector<std::vector<float>> grid;
    GamePlayProfile game;

    static auto JsonMembers() {
        return std::make_tuple(JsonMember("big", &Everything::big), JsonMember("exact", &Everything::exact),
                               JsonMember("text", &Everything::text), JsonMember("mood", &Everything::mood),
                               JsonMember("players", &Everything::players),
                               JsonMember("grid", &Everything::grid), JsonMember("game", &Everything::game));
    }
    bool operator==(const Everything&) const = default;
};

TEST(Json, FreshRecordsWriteTheirExactText) {
    EXPECT_EQ(Json::Write(GamePlayProfile{}),
              R"({"Level":1,"Music":true,"Sound":true,"CountRewardsUnlockMap":[]})");
    EXPECT_EQ(Json::Write(PlayerProfile{}), R"({"Tutorials":false,"SensitivityCam":0.5})");
}

TEST(Json, EveryKindOfMemberRoundTrips) {
    Everything written;
    // This is -(2^53 + 1), so a reader that went through a double would return -9007199254740992.
    written.big = -9007199254740993;  // not exact as a double
    written.exact = 0.1;
    // Covers the characters JSON must escape, a two-byte UTF-8 character that has to survive, and
    // a control character with no short escape.
    written.text = "quote \" slash \\ tab \t line \n caf\xc3\xa9 \x01";
    written.mood = Mood::Scared;
    written.players = {{true, 0.3f}, {false, 1e-7f}};
    // An empty inner array must stay in its place, and the last value is the largest finite float,
    // which must not be taken for an overflow.
    written.grid = {{1, -2.25f}, {}, {3.4028235e38f}};
    written.game = {4, false, true, {0, 1, 2}};

    Everything read;
    ASSERT_TRUE(Json::Read(Json::Write(written), read));
    EXPECT_EQ(read, written);
}

struct FloatCase {
    float value;
    const char* text;
};

class JsonFloatTest : public ::testing::TestWithParam<FloatCase> {};

// The shortest form has the fewest digits that still read back as the same float. Widening to
// double first would turn 0.3f into 0.30000001192092896.
TEST_P(JsonFloatTest, WritesTheShortestForm) {
    PlayerProfile profile;
    profile.SensitivityCam = GetParam().value;
    EXPECT_EQ(Json::Write(profile),
              std::string(R"({"Tutorials":false,"SensitivityCam":)") + GetParam().text + "}");
    EXPECT_EQ(Json::FormatFloat(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonFloatTest,
                         ::testing::Values(FloatCase{0.3f, "0.3"}, FloatCase{1.0f, "1"},
                                           FloatCase{-2.5f, "-2.5"}, FloatCase{0.1f + 0.2f, "0.3"},
                                           FloatCase{1e-7f, "1e-07"}, FloatCase{16777216.0f, "16777216"}));

// Stricter than strtof, which would skip the leading space, take the plus sign, read 0x1p3 as 8
// and stop quietly at the x of "1.5x". 1e99 is well formed but too large for a float, so it fails
// too.
TEST(Json, ParseFloatReadsTheWholeTextOrNothing) {
    struct Case {
        const char* text;
        bool read;
        float value;
    } cases[] = {
        {"0.3", true, 0.3f},
        {"-2.5", true, -2.5f},
        {"1e-07", true, 1e-7f},
        {".5", true, 0.5f},
        {"16777216", true, 16777216.0f},
        {"", false, 0},
        {"-", false, 0},
        {"+1", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"1.5x", false, 0},
        {"0x1p3", false, 0},
        {"1e99", false, 0},
        {"1:2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 42 appears in no case, so any write to the value on a failed parse is noticed.
        float value = 42;
        EXPECT_EQ(Json::ParseFloat(c.text, value), c.read);
        EXPECT_EQ(value, c.read ? c.value : 42.0f) << "a text that does not read leaves the value alone";
    }
}

// JSON has no notation for these values. All three become null, so the sign of an infinity is lost
// and each comes back as NaN, which has to be checked with isnan because NaN equals nothing.
TEST(Json, NonFiniteFloatsAreWrittenAsNullAndReadAsNaN) {
    for (float value : {NAN, INFINITY, -INFINITY}) {
        PlayerProfile profile;
        profile.SensitivityCam = value;
        std::string text = Json::Write(profile);
        EXPECT_EQ(text, R"({"Tutorials":false,"SensitivityCam":null})");
        PlayerProfile read;
        ASSERT_TRUE(Json::Read(text, read));
        EXPECT_TRUE(std::isnan(read.SensitivityCam));
    }
}

// Level and Music come from the text, while Sound and the array {5} keep what the record held
// before. The unknown member has nested contents that must be skipped as a whole.
TEST(Json, AbsentMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    GamePlayProfile profile;
    profile.CountRewardsUnlockMap = {5};
    ASSERT_TRUE(Json::Read(R"({"Level":3,"Ghost":{"a":[1,2]},"Music":false})", profile));
    EXPECT_EQ(profile, (GamePlayProfile{3, false, true, {5}}));
}

struct BadCase {
    const char* name;
    const char* text;
    const char* named;  // what the error must mention
};

class JsonBadTextTest : public ::testing::TestWithParam<BadCase> {};

// The record starts with values other than the defaults, so both a partial write and a reset would
// show. Several texts put a valid "big" ahead of the bad member: were members stored as they are
// read, big would no longer be 77.
TEST_P(JsonBadTextTest, FailsNamingTheProblemAndChangesNothing) {
    Everything record;
    record.big = 77;
    record.players = {{true, 0.25f}};
    record.game.CountRewardsUnlockMap = {9, 9};
    const Everything before = record;

    engine::JsonResult result = Json::Read(GetParam().text, record);

    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(GetParam().named), std::string::npos) << result.error;
    EXPECT_EQ(record, before);
}

// Paths join members with dots and count elements from 0, so the "x" in [1,2,"x"] is element [2].
// Some numbers are chosen because a careless cast would hide them: 4294967296 becomes 0 in 32
// bits, 18446744073709551615 becomes -1 as an int64_t, and 300 becomes 44 as an int8_t. The deep
// arrays sit in an unknown member, so the depth limit also holds for what is ignored. GoogleTest
// builds the test names from the first column, so these must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonBadTextTest,
    ::testing::Values(
        BadCase{"Garbage", "not json at all", "not JSON"}, BadCase{"Empty", "", "not JSON"},
        BadCase{"TrailingText", R"({"big":1} x)", "not JSON"},
        BadCase{"Truncated", R"({"big":1,"text":"ab)", "not JSON"},
        BadCase{"NotAnObject", "[1,2]", "not an object"},
        BadCase{"StringForInt", R"({"big":2,"game":{"Level":"3"}})", "'game.Level'"},
        BadCase{"FractionForInt", R"({"game":{"Level":1.5}})", "'game.Level'"},
        BadCase{"ExponentForInt", R"({"big":1e3})", "'big'"},
        BadCase{"IntOutOfRange", R"({"game":{"Level":4294967296}})", "'game.Level'"},
        BadCase{"UnsignedBeyondInt64", R"({"big":18446744073709551615})", "'big'"},
        BadCase{"EnumOutOfRange", R"({"mood":300})", "'mood'"},
        BadCase{"EnumBeyondLast", R"({"mood":3})", "'mood'"},
        BadCase{"EnumBelowFirst", R"({"mood":0})", "'mood'"},
        BadCase{"EnumNegative", R"({"mood":-1})", "'mood'"},
        BadCase{
            "NestedTooDeep",
            R"({"text":"a","ghost":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
            "deep"},
        BadCase{"NumberForBool", R"({"game":{"Music":1}})", "'game.Music'"},
        BadCase{"FloatOutOfRange", R"({"players":[{"SensitivityCam":1e39}]})", "'players[0].SensitivityCam'"},
        BadCase{"WrongElement", R"({"big":5,"game":{"CountRewardsUnlockMap":[1,2,"x"]}})",
                "'game.CountRewardsUnlockMap[2]'"},
        BadCase{"NestedArrayElement", R"({"grid":[[1],[2,true]]})", "'grid[1][1]'"},
        BadCase{"ObjectForArray", R"({"players":{}})", "'players'"},
        BadCase{"NullForString", R"({"text":null})", "'text'"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Json, BytesThatAreNotUtf8AreReplacedNotThrown) {
    Everything record;
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    record.text =
        "a\xff"
        "b";
    std::string text = Json::Write(record);
    // The bytes EF BF BD are U+FFFD, the replacement character, which stands in for the single
    // byte FF. The neighbours a and b are kept.
    EXPECT_NE(text.find("\"text\":\"a\xef\xbf\xbd"
                        "b\""),
              std::string::npos)
        << text;
}

// The conversion goes one way only: a whole number fits a float member, while 1.5 or 1e3 is
// refused for an integer member.
TEST(Json, IntegersReadIntoFloats) {
    PlayerProfile profile;
    ASSERT_TRUE(Json::Read(R"({"SensitivityCam":2})", profile));
    EXPECT_EQ(profile.SensitivityCam, 2.0f);
}

TEST(Json, NegativeZeroIsWrittenAsZero) {
    PlayerProfile profile;
    profile.SensitivityCam = -0.0f;
    // Compares the text because -0.0f == 0.0f is true and a comparison of values could not tell
    // the two apart.
    EXPECT_EQ(Json::Write(profile), R"({"Tutorials":false,"SensitivityCam":0})");
}

TEST(Json, TextsBeyondTheLimitsAreRefusedBeforeTheyCostAFrame) {
    std::string wide = "{";
    // The first member gets no comma in front. The whole text comes to about 1.09 million bytes,
    // so the byte limit is raised to 4 MiB below to let the member count be what refuses it.
    for (int i = 0; i < 100000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    wide += "}";
    PlayerProfile profile;
    engine::JsonResult result = Json::Read(wide, profile, {.maxBytes = 4u << 20});
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("members"), std::string::npos) << result.error;
    result = Json::Read(R"({"SensitivityCam":0.25})", profile, {.maxBytes = 10});
    EXPECT_NE(result.error.find("bytes"), std::string::npos) << result.error;
    EXPECT_EQ(profile.SensitivityCam, 0.5f);
    std::string error;
    // The limit is inclusive: three nested arrays pass with maxDepth 3 and a fourth fails.
    EXPECT_TRUE(Json::ParseTree("[[[1]]]", error, {.maxDepth = 3}));
    EXPECT_FALSE(Json::ParseTree("[[[[1]]]]", error, {.maxDepth = 3}));
}

TEST(Json, MemberReadsAbsentMembersAsNull) {
    std::string error;
    auto tree = Json::ParseTree(R"({"a":{"b":2}})", error);
    ASSERT_TRUE(tree);
    const Json::Tree& root = *tree;
    EXPECT_EQ(Json::Member(Json::Member(root, "a"), "b"), 2);
    EXPECT_TRUE(Json::Member(root, "missing").is_null());
    // A lookup in a null tree gives null again, so lookups can be chained without testing each
    // step.
    EXPECT_TRUE(Json::Member(Json::Member(root, "missing"), "deeper").is_null());
}

// A parser that recurses once per bracket could run out of stack on 20,000 of them, which no
// caller can catch. The depth has to be refused with an ordinary error.
TEST(Json, DeepNestingIsAnErrorNotACrash) {
    // Within the size bound, so that the depth is what refuses it.
    std::string deep = "{\"Tutorials\":" + std::string(20000, '[') + std::string(20000, ']') + "}";
    PlayerProfile profile;
    engine::JsonResult result = Json::Read(deep, profile);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("deep"), std::string::npos) << result.error;
}
}  // namespace
