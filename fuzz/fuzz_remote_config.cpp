// The remote configuration server's file and the values in it, as the game reads and bounds them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/services/RemoteConfigData.h"
#include "game/services/RemoteValueBounds.h"

namespace {
// A value a bound lets in reads as a number inside it.
void CheckBounds(std::string_view value) {
    for (const RemoteValueBound& bound : RemoteValueBounds::kTable) {
        if (RemoteValueBounds::Refusal(bound.key, value)) continue;
        auto number = RemoteConfigData::ParseNumber(value);
        FUZZ_CHECK(number && *number >= bound.lowest && *number <= bound.highest);
        FUZZ_CHECK(!bound.integer || RemoteConfigData::ParseInteger(value));
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto values = engine::sdk::RemoteConfig::ParseServer(text, "fuzz");
    if (values) {
        for (const auto& [key, value] : *values) {
            FUZZ_CHECK(value.size() <= engine::sdk::RemoteConfig::kMaxValueBytes);
            (void)RemoteConfigData::ParseInteger(value);
            (void)RemoteConfigData::ParseNumber(value);
            CheckBounds(value);
        }
    }
    (void)RemoteConfigData::ParseInteger(text);
    (void)RemoteConfigData::ParseNumber(text);
    CheckBounds(text);
    return 0;
}
