#pragma once
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// What one remote number may be. A value outside is refused where it comes in (the cache read
// at start, the fetch): the value in force stays and is what gets cached, so one bad publish
// cannot follow the player into every later start, offline too.
struct RemoteValueBound {
    const char* key;
    bool integer = false;
    // Both finite. No lowest means a value of 0 or less keeps the meaning its reader gives it.
    double lowest = std::numeric_limits<double>::lowest();
    double highest;
};

// The bounds of every remote duration and count the game reads, one line per key.
class RemoteValueBounds {
  public:
    static constexpr RemoteValueBound kTable[] = {
        // The hint timer: past an hour there are no hints. One of 0 s or less the timer itself
        // refuses, keeping the interval it has.
        {.key = "Time_Show_Suggest", .integer = true, .highest = 3600},
        // The loading screen's wait for the first app-open ad: past a minute a player takes the
        // game for hung. Below 3 s its first stage alone decides, as the loading screen says.
        {.key = "Time_Load_AOA", .highest = 60},
        // The claw machine's countdown: past an hour its monster never comes. One of 0 s or
        // less loses the machine as soon as it is played, as the machine has it.
        {.key = "Cooldown_Clawmachine", .highest = 3600},
    };

    // The bound of `key`; null when it has none.
    static const RemoteValueBound* Find(std::string_view key);
    // Why `text` cannot be the value of `key`; nothing when it can, or when `key` is unbounded.
    static std::optional<std::string> Refusal(std::string_view key, std::string_view text);
};
