/*
 * Checks two text helpers: one that removes carriage returns from a string, and one that writes an
 * instant as date, time, seven fraction digits and zone, and reads such text back. The date tests
 * pin down both directions: a formatted instant must parse to the same value, and a table of near
 * misses must be refused. Instants are compared in UTC, so the zone of the machine running them
 * does not matter.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/services/MyAPIExtention.h"
#include "game/services/RoundTripDate.h"

using namespace std::chrono;

TEST(MyAPIExtention, CheckCorrectDropsEveryCarriageReturn) {
    EXPECT_EQ(MyAPIExtention::CheckCorrect("a\r\nb\r"), "a\nb");
    EXPECT_EQ(MyAPIExtention::CheckCorrect("\r\r"), "");
    EXPECT_EQ(MyAPIExtention::CheckCorrect(""), "");
}

TEST(RoundTripDate, WritesSevenFractionDigitsAndTheZoneAndReadsItBack) {
    // Seven fraction digits hold steps of 100 ns, so the clock reading is cut to that step first;
    // a finer remainder would be lost in the text and the last comparison would fail.
    auto now = time_point_cast<duration<int64_t, std::ratio<1, 10000000>>>(system_clock::now());
    std::string text = RoundTripDate::Format(now);
    // 10 characters of date, T, 8 of time, the point, 7 digits and a 6-character offset such as
    // +02:00 make 33, which puts the sign at index 27.
    ASSERT_EQ(text.size(), 33u) << text;
    EXPECT_EQ(text[10], 'T');
    EXPECT_EQ(text[19], '.');
    EXPECT_TRUE(text[27] == '+' || text[27] == '-') << text;
    auto back = RoundTripDate::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, now);
}

TEST(RoundTripDate, ReadsTheRoundTripFormsAndRefusesAnythingElse) {
    const auto noonUtc = sys_days(2024y / May / 1) + hours(12);
    struct Case {
        const char* text;
        bool ok;
        // Distance of the expected instant from noon UTC. 14:00 at +02:00 and 07:30 at -04:30 are
        // both 12:00 UTC, so their distance is zero.
        system_clock::duration fromNoonUtc;
    } cases[] = {
        {"2024-05-01T12:00:00.0000000Z", true, {}},
        {"2024-05-01T14:00:00.0000000+02:00", true, {}},
        {"2024-05-01T07:30:00.0000000-04:30", true, {}},
        {"2024-05-01T12:00:00.1234567Z", true, duration_cast<system_clock::duration>(nanoseconds(123456700))},
        {"2024-05-01T12:00:00Z", false, {}},
        {"2024-05-01 12:00:00.0000000Z", false, {}},
        {"2024-02-30T12:00:00.0000000Z", false, {}},
        {"2024-05-01T24:00:00.0000000Z", false, {}},
        {"2024-05-01T12:00:00.0000000+2:00", false, {}},
        {"2024-05-01T12:00:00.0000000+02:00 ", false, {}},
        {"0001-01-01T00:00:00.0000000+00:00", false, {}},  // what other platforms write for no date
        {"0001-01-01T00:00:00.0000000Z", false, {}},
        {"1677-09-21T00:12:43.1452241Z", false, {}},  // just before the clock's first instant
        {"2262-04-11T23:47:16.8547759Z", false, {}},  // just after its last
        {"9999-12-31T23:59:59.9999999-14:00", false, {}},
        {"0001-01-01T00:00:00.0000000", false, {}},
        {"O", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = RoundTripDate::Parse(c.text);
        ASSERT_EQ(read.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*read, time_point_cast<system_clock::duration>(noonUtc) + c.fromNoonUtc);
        }
    }
    // Checks just that the text is accepted, because the instant it yields depends on the local
    // zone.
    EXPECT_TRUE(RoundTripDate::Parse("2024-05-01T12:00:00.0000000").has_value()) << "no zone: local time";
}
