#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The round-trip date-time text the ad service stores: local time with seven fractional
// digits and the zone offset, "2024-05-01T13:45:30.1234567+02:00". Reading also takes a UTC
// "Z" and a text without zone (read as local time), as the other round-trip forms.
class RoundTripDate {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    static std::string Format(TimePoint time);
    // Nothing for a text that is not exactly of this form.
    [[nodiscard]] static std::optional<TimePoint> Parse(std::string_view text);
};
