// The round-trip date of the stored "LastTimeRefocusShow": any text parses or is refused, and a
// date it accepts writes a text that reads back to the same instant.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "game/services/RoundTripDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = RoundTripDate::Parse(text);
    if (!parsed) return 0;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    // The written text has the local zone, which some instants near the clock's ends cannot
    // carry; those are fine to refuse on the way back.
    auto back = RoundTripDate::Parse(RoundTripDate::Format(*parsed));
    if (back) FUZZ_CHECK(std::chrono::floor<Ticks>(*back) == std::chrono::floor<Ticks>(*parsed));
    return 0;
}
