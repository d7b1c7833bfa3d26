// The remote configuration server's file and the values in it, as the game reads them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/services/RemoteConfigData.h"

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
        }
    }
    (void)RemoteConfigData::ParseInteger(text);
    (void)RemoteConfigData::ParseNumber(text);
    return 0;
}
