// The voice clip reader: any bytes, headers claiming any rate, channel count and chunk sizes.
// A clip it makes holds only the samples the bytes had and lasts no longer than it was let.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (float longest : {0.5f, 60.0f, engine::WavFile::kNoLimit}) {
        std::string error;
        auto clip = engine::WavFile::Decode(bytes, "fuzz", error, longest);
        if (!clip) {
            FUZZ_CHECK(!error.empty());
            continue;
        }
        FUZZ_CHECK(clip->channels() >= 1 && clip->frequency() >= 1);
        FUZZ_CHECK(clip->data().size() <= size);  // a sample takes at least one byte
        FUZZ_CHECK(clip->data().size() ==
                   static_cast<size_t>(clip->frames()) * static_cast<size_t>(clip->channels()));
        FUZZ_CHECK(clip->length() <= longest * 1.001f);
    }
    return 0;
}
