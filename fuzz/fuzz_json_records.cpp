// Stored records and the ad setting: any text reads into the record or fails cleanly, and a
// record that read writes a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/data/GamePlayProfile.h"
#include "game/data/PlayerProfile.h"
#include "game/services/AdsRemoteSetting.h"

namespace {
template <class T>
void RoundTrip(std::string_view text) {
    T record;
    if (!engine::Json::Read(text, record)) return;
    const std::string written = engine::Json::Write(record);
    T again;
    FUZZ_CHECK(engine::Json::Read(written, again));
    FUZZ_CHECK(engine::Json::Write(again) == written);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<GamePlayProfile>(text);
    RoundTrip<PlayerProfile>(text);
    RoundTrip<AdsRemoteSetting>(text);
    std::string error;
    if (auto tree = engine::Json::ParseTree(text, error)) (void)tree->dump();
    return 0;
}
