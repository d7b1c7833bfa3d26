/*
 * Keeps booleans, date-times, big integers and vectors in preferences, using only integer and
 * string entries. Each setter turns its value into a 1 or 0 or into text, and the matching getter
 * parses that back. The parsers are strict and answer std::nullopt for text that is not wholly in
 * the expected form, the empty text included, and the getter then returns the caller's default.
 * Format and parse functions come in pairs, so a change to one side must be matched on the other
 * or stored values stop loading.
 */
#include "game/data/PrefsExtensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"

using engine::Preferences;

namespace {
using DateTime = PrefsExtensions::DateTime;
using BigInteger = PrefsExtensions::BigInteger;

// True for an empty text as well, so callers check the length themselves.
bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Fixed-width decimal fields of the date-time text; from_chars alone would let a sign in.
std::optional<int> Field(std::string_view text, size_t at, size_t width) {
    // Without this check substr would quietly return a shorter field, or throw when the start lies
    // past the end.
    if (at + width > text.size()) return std::nullopt;
    std::string_view digits = text.substr(at, width);
    if (!IsDigits(digits)) return std::nullopt;
    int value = 0;
    // The result needs no check: the text is all digits, and the widths used here, 2 and 4, fit an
    // int.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::string FormatDateTime(DateTime value) {
    using namespace std::chrono;
    // Rounds down, not toward zero, so the time of day is never negative. Half a second before the
    // epoch becomes day 1969-12-31 and 23:59:59.5.
    auto day = floor<days>(value);
    year_month_day date{day};
    hh_mm_ss time{duration_cast<nanoseconds>(value - day)};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    std::string result = text;
    // Whole seconds get no point at all. A fraction is printed with nine digits and loses its
    // trailing zeros, so 250 000 000 ns becomes ".250000000" and then ".25"; being non-zero, it
    // keeps at least one digit.
    if (auto fraction = time.subseconds().count()) {
        std::snprintf(text, sizeof text, ".%09lld", static_cast<long long>(fraction));
        result += std::string(text, std::string_view(text).find_last_not_of('0') + 1);
    }
    return result;
}

// Nanoseconds written as up to nine digits after the point (".25" is 250 000 000).
std::optional<int64_t> ParseFraction(std::string_view text) {
    if (text.empty()) return 0;
    // Drops the point, which ParseDateTimeParts has already checked for.
    text.remove_prefix(1);
    if (text.empty() || text.size() > 9 || !IsDigits(text)) return std::nullopt;
    int64_t nanoseconds = 0;
    // Missing places count as zeros on the right, so ".5" gives 500 000 000 and not 5.
    for (size_t i = 0; i < 9; ++i) nanoseconds = nanoseconds * 10 + (i < text.size() ? text[i] - '0' : 0);
    return nanoseconds;
}

// Whole seconds and nanoseconds since the epoch, if the text is a valid "YYYY-MM-DD HH:MM:SS[.f]".
std::optional<std::pair<int64_t, int64_t>> ParseDateTimeParts(std::string_view text) {
    // The length is tested first, which makes the fixed positions after it valid to read. At
    // exactly 19 characters the fraction below is an empty text and counts as 0.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || (text.size() > 19 && text[19] != '.'))
        return std::nullopt;
    auto year = Field(text, 0, 4), month = Field(text, 5, 2), day = Field(text, 8, 2);
    auto hour = Field(text, 11, 2), minute = Field(text, 14, 2), second = Field(text, 17, 2);
    auto fraction = ParseFraction(text.substr(19));
    if (!year || !month || !day || !hour || !minute || !second || !fraction) return std::nullopt;
    // Field reads digits only, so month and day are never negative.
    std::chrono::year_month_day date{std::chrono::year(*year),
                                     std::chrono::month(static_cast<unsigned>(*month)),
                                     std::chrono::day(static_cast<unsigned>(*day))};
    // ok() refuses days the calendar lacks, such as 30 February. A second of 60 is refused too.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // 1970-01-02 00:00:01 gives 1 * 86400 + 1 = 86401. Before the epoch the days are negative
    // while the fraction still counts forward: 1969-12-31 23:59:59.5 gives -86400 + 86399 = -1
    // second plus 500 000 000 ns, which is -0.5 s.
    return std::pair{days * 86400 + *hour * 3600 + *minute * 60 + *second, *fraction};
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    auto parts = ParseDateTimeParts(text);
    if (!parts) return std::nullopt;
    // The clock's ticks cover only a few centuries; a date beyond them is not a value we wrote.
    constexpr int64_t kLimit = duration_cast<seconds>(DateTime::duration::max()).count() - 1;
    // Compared in whole seconds, before the conversion to ticks that could overflow. The one
    // second taken off the limit leaves room for the fraction.
    if (parts->first > kLimit || parts->first < -kLimit) return std::nullopt;
    return DateTime(duration_cast<DateTime::duration>(seconds(parts->first) + nanoseconds(parts->second)));
}

// Accepts one optional sign and then digits only: "-007" gives -7.
std::optional<BigInteger> ParseBigInt(std::string_view text) {
    bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Refusing an empty text here also keeps size() - 1 below from wrapping round. That bound
    // leaves one digit when all are zeros, so "000" is read as "0".
    if (text.empty() || !IsDigits(text)) return std::nullopt;
    // Boost reads a leading 0 as octal and "0x" as hex; plain decimal is all we store.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    BigInteger value(std::string(text).c_str());
    return negative ? BigInteger(-value) : value;
}

// Exactly N floats joined by ':'; an empty piece ("1::3") is a piece that does not parse.
template <size_t N>
std::optional<std::array<float, N>> ParseFloats(std::string_view text) {
    std::vector<std::string_view> pieces;
    // The last piece is the one with no ':' after it; it is still added before the loop ends. An
    // empty text therefore gives one empty piece, not none.
    for (size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
        end = text.find(':', start);
        pieces.push_back(text.substr(start, end - start));
    }
    // Must come before the loop below, which indexes the pieces up to N.
    if (pieces.size() != N) return std::nullopt;
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i) {
        if (!engine::Json::ParseFloat(pieces[i], values[i])) return std::nullopt;
    }
    return values;
}

// Puts ':' between the values and none at the ends, as ParseFloats expects.
template <size_t N>
std::string FormatFloats(const std::array<float, N>& values) {
    std::string text;
    for (size_t i = 0; i < N; ++i) text += (i ? ":" : "") + engine::Json::FormatFloat(values[i]);
    return text;
}

}  // namespace

// Only a stored 1 reads as true; another number, such as 2, is false even when the default is
// true.
bool PrefsExtensions::GetBool(std::string_view key, bool defaultValue) {
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsExtensions::SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

PrefsExtensions::DateTime PrefsExtensions::GetDateTime(std::string_view key, DateTime defaultValue) {
    return ParseDateTime(Preferences::GetString(key)).value_or(defaultValue);
}

void PrefsExtensions::SetDateTime(std::string_view key, DateTime value) {
    Preferences::SetString(key, FormatDateTime(value));
}

PrefsExtensions::BigInteger PrefsExtensions::GetBigInt(std::string_view key, const BigInteger& defaultValue) {
    return ParseBigInt(Preferences::GetString(key)).value_or(defaultValue);
}

// Decimal digits with a leading '-' for negatives, a form ParseBigInt accepts.
void PrefsExtensions::SetBigInt(std::string_view key, const BigInteger& value) {
    Preferences::SetString(key, value.str());
}

// All or nothing: one component that does not parse gives the whole default, never a mix of stored
// and default parts.
engine::Vector3 PrefsExtensions::GetVector3(std::string_view key, engine::Vector3 defaultValue) {
    auto values = ParseFloats<3>(Preferences::GetString(key));
    return values ? engine::Vector3((*values)[0], (*values)[1], (*values)[2]) : defaultValue;
}

void PrefsExtensions::SetVector3(std::string_view key, engine::Vector3 value) {
    Preferences::SetString(key, FormatFloats<3>({value.x, value.y, value.z}));
}

// The piece count must match, so a text stored by SetVector3 under the same key gives the default
// here.
engine::Vector2 PrefsExtensions::GetVector2(std::string_view key, engine::Vector2 defaultValue) {
    auto values = ParseFloats<2>(Preferences::GetString(key));
    return values ? engine::Vector2((*values)[0], (*values)[1]) : defaultValue;
}

void PrefsExtensions::SetVector2(std::string_view key, engine::Vector2 value) {
    Preferences::SetString(key, FormatFloats<2>({value.x, value.y}));
}
