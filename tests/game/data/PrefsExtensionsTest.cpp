/*
 * Pins down the texts and ints that PrefsExtensions writes into Preferences and what it makes of
 * stored values it did not write. Most tests go both ways: a setter stores a value, the raw entry
 * is compared exactly, and the getter has to return the same value. The parameterised tests put a
 * raw value into the store first and read it through a getter with a default, which must come back
 * whenever the text is malformed. The exact texts matter because values already saved by players
 * are read by the same rules.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/prefs/Preferences.h"
#include "game/data/PrefsExtensions.h"

using engine::Preferences;
using engine::Vector2;
using engine::Vector3;
using namespace std::chrono;

namespace {
// The store is not opened: these tests keep it in memory.
class PrefsExtensionsTest : public ::testing::Test {
  protected:
    // Closing on both sides keeps a test from using a store that an earlier one left open, or
    // leaving its own entries behind. The rows that read an absent key depend on that.
    void SetUp() override { Preferences::Close(); }
    void TearDown() override { Preferences::Close(); }
};

TEST_F(PrefsExtensionsTest, Vector3IsStoredAsItsShortestFloats) {
    PrefsExtensions::SetVector3("v", Vector3(1, 2.5f, -3));
    EXPECT_EQ(Preferences::GetString("v"), "1:2.5:-3");
    EXPECT_EQ(PrefsExtensions::GetVector3("v"), Vector3(1, 2.5f, -3));

    // Each number takes the shortest text that still reads back as the same float: 0.1f is not
    // written as 0.100000001. The sign of negative zero is kept, and small values use an exponent.
    PrefsExtensions::SetVector3("v", Vector3(0.1f, -0.0f, 3e-9f));
    EXPECT_EQ(Preferences::GetString("v"), "0.1:-0:3e-09");
}

TEST_F(PrefsExtensionsTest, Vector2IsStoredAsTwoFloats) {
    PrefsExtensions::SetVector2("v", Vector2(0.3f, -7));
    EXPECT_EQ(Preferences::GetString("v"), "0.3:-7");
    EXPECT_EQ(PrefsExtensions::GetVector2("v"), Vector2(0.3f, -7));
}

// What a stored text reads as, as a Vector3 and as a Vector2; nothing means the default.
struct VectorCase {
    // Since the number of floats has to match exactly, no row below is readable as both kinds of
    // vector.
    const char* stored;
    std::optional<Vector3> as3;
    std::optional<Vector2> as2;
};

class PrefsExtensionsVectorTest : public PrefsExtensionsTest,
                                  public ::testing::WithParamInterface<VectorCase> {};

TEST_P(PrefsExtensionsVectorTest, ReadsExactlyTheRightNumberOfFloats) {
    // The defaults differ from every vector in the table, so a returned default cannot be mistaken
    // for a parsed value.
    const Vector3 fallback3(9, 9, 9);
    const Vector2 fallback2(8, 8);
    Preferences::SetString("v", GetParam().stored);
    EXPECT_EQ(PrefsExtensions::GetVector3("v", fallback3), GetParam().as3.value_or(fallback3));
    EXPECT_EQ(PrefsExtensions::GetVector2("v", fallback2), GetParam().as2.value_or(fallback2));
}

// One bad part spoils the whole text; nothing is filled in from the parts that did parse. "1:2:"
// has an empty third part, "1,5:2" uses a decimal comma, "1:2:3 " ends in a space, and 1e99 is
// beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsExtensionsVectorTest,
                         ::testing::Values(VectorCase{"1:2:3", Vector3(1, 2, 3), std::nullopt},
                                           VectorCase{"1e3:-0.5:7", Vector3(1000, -0.5f, 7), std::nullopt},
                                           VectorCase{"1:2", std::nullopt, Vector2(1, 2)},
                                           VectorCase{"1:2:3:4", std::nullopt, std::nullopt},
                                           VectorCase{"1::3", std::nullopt, std::nullopt},
                                           VectorCase{"1:2:", std::nullopt, std::nullopt},
                                           VectorCase{":", std::nullopt, std::nullopt},
                                           VectorCase{"", std::nullopt, std::nullopt},
                                           VectorCase{"1", std::nullopt, std::nullopt},
                                           VectorCase{"a:2:3", std::nullopt, std::nullopt},
                                           VectorCase{"1:2:3 ", std::nullopt, std::nullopt},
                                           VectorCase{"1,5:2", std::nullopt, std::nullopt},
                                           VectorCase{"1e99:2:3", std::nullopt, std::nullopt}));

TEST_F(PrefsExtensionsTest, VectorUnderAnIntKeyReadsAsTheDefault) {
    Preferences::SetInt("v", 5);
    EXPECT_EQ(PrefsExtensions::GetVector3("v", Vector3(4, 5, 6)), Vector3(4, 5, 6));
}

struct BoolCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. They run
    // inside the test body, after SetUp has reset the store.
    void (*store)();
    bool defaultValue;
    bool read;
};

class PrefsExtensionsBoolTest : public PrefsExtensionsTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(PrefsExtensionsBoolTest, IsTrueExactlyForOne) {
    GetParam().store();
    EXPECT_EQ(PrefsExtensions::GetBool("b", GetParam().defaultValue), GetParam().read);
}

// Where an int is stored or SetBool is used, the default is the opposite of the expected result,
// so the answer has to come from the stored value. The int 2 therefore reads as false although the
// default is true. The text "1" is not the int 1 and leaves the default in force.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsExtensionsBoolTest,
    ::testing::Values(BoolCase{"One", [] { Preferences::SetInt("b", 1); }, false, true},
                      BoolCase{"Zero", [] { Preferences::SetInt("b", 0); }, true, false},
                      BoolCase{"Two", [] { Preferences::SetInt("b", 2); }, true, false},
                      BoolCase{"MinusOne", [] { Preferences::SetInt("b", -1); }, true, false},
                      BoolCase{"AbsentTrue", [] {}, true, true}, BoolCase{"AbsentFalse", [] {}, false, false},
                      BoolCase{"StringOne", [] { Preferences::SetString("b", "1"); }, false, false},
                      BoolCase{"SetTrue", [] { PrefsExtensions::SetBool("b", true); }, false, true},
                      BoolCase{"SetFalse", [] { PrefsExtensions::SetBool("b", false); }, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrefsExtensionsTest, BoolIsStoredAsOneOrZero) {
    PrefsExtensions::SetBool("b", true);
    // The default of -1 would show up if the entry were absent or not an int, which a default of 0
    // would hide in the second check.
    EXPECT_EQ(Preferences::GetInt("b", -1), 1);
    PrefsExtensions::SetBool("b", false);
    EXPECT_EQ(Preferences::GetInt("b", -1), 0);
}

// Midnight UTC, as sys_days counts days of the system clock without a time zone.
constexpr sys_days kDay = 2026y / December / 22;

TEST_F(PrefsExtensionsTest, DateTimeIsStoredAsUtcTextAndReadBack) {
    auto whole = kDay + 23h + 59min + 36s;
    PrefsExtensions::SetDateTime("d", whole);
    EXPECT_EQ(Preferences::GetString("d"), "2026-12-22 23:59:36");
    EXPECT_EQ(PrefsExtensions::GetDateTime("d"), whole);

    // Needs a system_clock that ticks in nanoseconds, as that of libstdc++ does; with a coarser
    // one the 7 ns could not be passed on. The fraction is written only as far as its last digit
    // that is not zero.
    auto precise = system_clock::time_point(whole) + 250ms + 7ns;
    PrefsExtensions::SetDateTime("d", precise);
    EXPECT_EQ(Preferences::GetString("d"), "2026-12-22 23:59:36.250000007");
    EXPECT_EQ(PrefsExtensions::GetDateTime("d"), precise);

    // Half a second before 1970 must round down to the second before, not towards zero: -0.5 s is
    // second -1 plus 0.5, hence 23:59:59.5.
    auto beforeEpoch = system_clock::time_point(-500ms);
    PrefsExtensions::SetDateTime("d", beforeEpoch);
    EXPECT_EQ(Preferences::GetString("d"), "1969-12-31 23:59:59.5");
    EXPECT_EQ(PrefsExtensions::GetDateTime("d"), beforeEpoch);
}

class PrefsExtensionsBadDateTest : public PrefsExtensionsTest,
                                   public ::testing::WithParamInterface<const char*> {};

TEST_P(PrefsExtensionsBadDateTest, ReadsAsTheDefault) {
    const system_clock::time_point fallback = kDay;
    Preferences::SetString("d", GetParam());
    EXPECT_EQ(PrefsExtensions::GetDateTime("d", fallback), fallback);
}

// The fields have fixed widths and a fraction has one to nine digits. February 30 and hour 24 have
// the right shape but are no real date or time. The years 9999 and 1000 are well formed too, but
// lie outside what 64-bit nanoseconds around 1970 can hold, roughly 1677 to 2262.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsExtensionsBadDateTest,
                         ::testing::Values("", "2026-12-22", "2026-02-30 00:00:00", "2026-12-22 24:00:00",
                                           "2026-12-22 23:60:00", "2026-12-22T23:59:36",
                                           "2026-12-22 23:59:36.", "2026-12-22 23:59:36.1234567890",
                                           "2026-12-22 23:59:36Z", "+026-12-22 23:59:36",
                                           "2026-1-22 23:59:36", "9999-12-31 23:59:59",
                                           "1000-01-01 00:00:00"));

TEST_F(PrefsExtensionsTest, BigIntegersOfAnySizeRoundTrip) {
    // 2 to the power of 200 has 61 decimal digits, so a detour through a built-in integer or a
    // double would lose some of them.
    const PrefsExtensions::BigInteger huge = boost::multiprecision::pow(PrefsExtensions::BigInteger(2), 200);
    PrefsExtensions::SetBigInt("n", huge);
    EXPECT_EQ(Preferences::GetString("n"), "1606938044258990275541962092341162602522202993782792835301376");
    EXPECT_EQ(PrefsExtensions::GetBigInt("n"), huge);
    PrefsExtensions::SetBigInt("n", -huge);
    EXPECT_EQ(Preferences::GetString("n"), "-1606938044258990275541962092341162602522202993782792835301376");
    EXPECT_EQ(PrefsExtensions::GetBigInt("n"), -huge);
}

struct BigIntCase {
    const char* stored;
    long long read;  // 42 is the default passed in
};

class PrefsExtensionsBigIntTest : public PrefsExtensionsTest,
                                  public ::testing::WithParamInterface<BigIntCase> {};

TEST_P(PrefsExtensionsBigIntTest, ReadsDecimalTextOnly) {
    Preferences::SetString("n", GetParam().stored);
    EXPECT_EQ(PrefsExtensions::GetBigInt("n", 42), GetParam().read);
}

// "010" must give 10: a leading zero does not switch to octal, which would give 8, and "0x10" is
// refused instead of read as 16. One sign is allowed, but "-" without digits and "--1" are not
// numbers. No valid row reads as 42, so that result can only be the default.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsExtensionsBigIntTest,
                         ::testing::Values(BigIntCase{"0", 0}, BigIntCase{"-17", -17}, BigIntCase{"+5", 5},
                                           BigIntCase{"-0", 0}, BigIntCase{"010", 10}, BigIntCase{"000", 0},
                                           BigIntCase{"", 42}, BigIntCase{"-", 42}, BigIntCase{"0x10", 42},
                                           BigIntCase{"12a", 42}, BigIntCase{" 5", 42}, BigIntCase{"1e3", 42},
                                           BigIntCase{"--1", 42}, BigIntCase{"1.0", 42}));
}  // namespace
