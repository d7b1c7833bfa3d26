// The local mediation's script, <data dir>/sdk/ads.json: any text gives a usable configuration.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdsConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::sdk::AdsConfig config = engine::sdk::AdsConfig::Parse(text, "fuzz");
    for (auto format : {engine::sdk::AdFormat::Interstitial, engine::sdk::AdFormat::Rewarded,
                        engine::sdk::AdFormat::AppOpen, engine::sdk::AdFormat::Banner}) {
        const engine::sdk::AdsFormatConfig& f = config.For(format);
        FUZZ_CHECK(f.fillRate >= 0 && f.fillRate <= 1);
        FUZZ_CHECK(f.loadDelay >= 0);
    }
    return 0;
}
