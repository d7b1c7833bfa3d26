#include "game/services/RoundTripDate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10000000>>;  // 100 ns, the text's resolution

// Reads `count` digits at `pos`; false when any is not a digit.
bool Digits(std::string_view text, size_t pos, size_t count, int64_t& out) {
    // Checked first, so the loop stays inside the text. On a false return out may hold part of a
    // number.
    if (pos + count > text.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

bool At(std::string_view text, size_t pos, char c) {
    return pos < text.size() && text[pos] == c;
}

// The system clock counts nanoseconds in 64 bits, about the years 1678 to 2262; a date outside
// them (year 1 is what other platforms write for "no date") is no time the clock can hold.
// The instant is worked out in ticks, which reach far wider, and checked before converting.
std::optional<RoundTripDate::TimePoint> Representable(time_point<system_clock, Ticks> instant) {
    using Clock = system_clock::duration;
    const auto low = duration_cast<Ticks>(Clock::min()) + Ticks(1);
    const auto high = duration_cast<Ticks>(Clock::max()) - Ticks(1);
    if (instant.time_since_epoch() < low || instant.time_since_epoch() > high) return std::nullopt;
    return time_point_cast<Clock>(instant);
}
}  // namespace

std::string RoundTripDate::Format(TimePoint time) {
    // floor, unlike a plain cast, keeps the fraction non-negative before 1970: -0.25 s becomes
    // second -1 plus 7,500,000 ticks.
    auto seconds = floor<std::chrono::seconds>(time);
    auto ticks = duration_cast<Ticks>(time - seconds).count();
    std::time_t t = system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Zone offsets stay within a day; the clamp only tells the compiler so.
    int offset = static_cast<int>(std::clamp<long>(local.tm_gmtoff / 60, -24 * 60, 24 * 60));
    // The sign is taken before abs: -210 minutes prints as -03:30.
    char sign = offset < 0 ? '-' : '+';
    offset = std::abs(offset);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07d%c%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ticks), sign, offset / 60, offset % 60);
    return text;
}

std::optional<RoundTripDate::TimePoint> RoundTripDate::Parse(std::string_view text) {
    int64_t y, mo, d, h, mi, s, f;
    if (!Digits(text, 0, 4, y) || !At(text, 4, '-') || !Digits(text, 5, 2, mo) || !At(text, 7, '-') ||
        !Digits(text, 8, 2, d) || !At(text, 10, 'T') || !Digits(text, 11, 2, h) || !At(text, 13, ':') ||
        !Digits(text, 14, 2, mi) || !At(text, 16, ':') || !Digits(text, 17, 2, s) || !At(text, 19, '.') ||
        !Digits(text, 20, 7, f))
        return std::nullopt;
    year_month_day date{year(static_cast<int>(y)), month(static_cast<unsigned>(mo)),
                        day(static_cast<unsigned>(d))};
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const auto clock = hours(h) + minutes(mi) + std::chrono::seconds(s) + Ticks(f);
    std::string_view zone = text.substr(27);
    if (zone == "Z") return Representable(sys_days(date) + clock);
    if (zone.empty()) {
        std::tm local{};
        local.tm_year = static_cast<int>(y) - 1900;
        local.tm_mon = static_cast<int>(mo) - 1;
        local.tm_mday = static_cast<int>(d);
        local.tm_hour = static_cast<int>(h);
        local.tm_min = static_cast<int>(mi);
        local.tm_sec = static_cast<int>(s);
        local.tm_isdst = -1;
        std::time_t t = std::mktime(&local);
        if (t == -1) return std::nullopt;
        return Representable(sys_seconds(std::chrono::seconds(t)) + Ticks(f));
    }
    int64_t oh, om;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2, oh) ||
        !At(zone, 3, ':') || !Digits(zone, 4, 2, om) || oh > 14 || om > 59)
        return std::nullopt;
    auto offset = hours(oh) + minutes(om);
    auto utc = sys_days(date) + clock - (zone[0] == '-' ? -offset : offset);
    return Representable(utc);
}
