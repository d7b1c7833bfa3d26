// The SDK scripts of the data folder (sdk/ads.json, sdk/review.json, sdk/remote.json), each
// written to a file and read back through the bounded reader as the game reads them: any
// bytes give a usable configuration, and a reader never takes more than its bound.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdsConfig.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/ReviewConfig.h"

namespace {
// One file per process, rewritten for each input and removed at exit.
struct ScratchFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("shiver-fuzz-sdk-" + std::to_string(::getpid()) + ".json");
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const std::filesystem::path& Scratch() {
    static const ScratchFile file;
    return file.path;
}

void CheckAds(const engine::sdk::AdsConfig& config) {
    for (auto format : {engine::sdk::AdFormat::Interstitial, engine::sdk::AdFormat::Rewarded,
                        engine::sdk::AdFormat::AppOpen, engine::sdk::AdFormat::Banner}) {
        const engine::sdk::AdsFormatConfig& f = config.For(format);
        FUZZ_CHECK(f.fillRate >= 0 && f.fillRate <= 1);
        FUZZ_CHECK(f.loadDelay >= 0 && f.loadDelay <= 3600);
        FUZZ_CHECK(f.length >= 0 && f.length <= 3600);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckAds(engine::sdk::AdsConfig::Parse(text, "fuzz"));

    std::ofstream(Scratch(), std::ios::binary | std::ios::trunc).write(text.data(), static_cast<long>(size));
    CheckAds(engine::sdk::AdsConfig::Load(Scratch()));
    const engine::sdk::ReviewConfig review = engine::sdk::ReviewConfig::Load(Scratch());
    FUZZ_CHECK(review.stars >= 1 && review.stars <= 5);
    FUZZ_CHECK(std::isfinite(review.delay) && review.delay >= 0 && review.delay <= 60);
    if (auto values = engine::sdk::RemoteConfig::ReadServer(Scratch(), true))
        for (const auto& [key, value] : *values)
            FUZZ_CHECK(value.size() <= engine::sdk::RemoteConfig::kMaxValueBytes);

    // A bound smaller than the file refuses it; one as large reads it byte for byte.
    engine::BoundedFile::Result whole = engine::BoundedFile::Read(Scratch(), size);
    FUZZ_CHECK(whole && whole.bytes == text);
    if (size > 0) FUZZ_CHECK(!engine::BoundedFile::Read(Scratch(), size - 1));
    return 0;
}
