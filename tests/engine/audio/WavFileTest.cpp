/*
 * Builds WAV files byte by byte in memory and checks what WavFile makes of them. Put writes the
 * numbers, Samples16 packs sample data, and Wav wraps that data in headers, so each case can vary
 * a single header field. The tests cover decoding to float samples, the reasons given for
 * refusals, and the limit on the length a header may claim. Apart from one load of a path that
 * does not exist, no files are touched.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

using engine::WavFile;

namespace {
// Appends the low `bytes` bytes of v, lowest first, as RIFF stores numbers: 0x1234 in two bytes
// becomes 34 12.
void Put(std::string& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A RIFF/WAVE file of the given format around `data`.
std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data,
                uint32_t dataSize = 0xFFFFFFFF) {
    std::string b = "RIFF";
    Put(b, static_cast<uint32_t>(36 + data.size()), 4);
    b += "WAVEfmt ";
    Put(b, 16, 4);
    Put(b, format, 2);
    Put(b, channels, 2);
    Put(b, rate, 4);
    Put(b, rate * channels * bits / 8, 4);
    Put(b, static_cast<uint32_t>(channels * bits / 8), 2);
    Put(b, bits, 2);
    b += "LIST";  // a chunk the reader skips
    // The size is odd on purpose. Chunks are padded to even lengths, so a reader has to skip 4
    // bytes here, not 3, to land on the data chunk.
    Put(b, 3, 4);
    b += "abc";
    b.push_back('\0');  // its pad byte
    b += "data";
    // The default 0xFFFFFFFF stands for the true size; other values are written as they are, so a
    // header can claim more data than follows it.
    Put(b, dataSize == 0xFFFFFFFF ? static_cast<uint32_t>(data.size()) : dataSize, 4);
    return b + data;
}

std::string Samples16(const std::vector<int16_t>& v) {
    std::string s;
    for (int16_t x : v) Put(s, static_cast<uint16_t>(x), 2);
    return s;
}
}  // namespace

TEST(WavFile, PcmAndFloatFilesDecodeToTheirSamplesAndRealLength) {
    std::string floats;
    for (float f : {0.5f, -0.25f}) {
        uint32_t raw = 0;
        // Copies the bits of the float unchanged, since a cast would convert its value to an
        // integer.
        std::memcpy(&raw, &f, sizeof raw);
        Put(floats, raw, 4);
    }
    // 16-bit samples are divided by 32768, so 16384 gives 0.5 and 32767 falls just short of 1.
    // 8-bit samples are unsigned around 128, so 0xC0 gives (192 - 128) / 128 = 0.5 and 0 gives -1.
    // In the streaming case the claimed size far exceeds the 4 bytes present, and the two samples
    // that are there must still come out.
    struct Case {
        const char* what;
        std::string file;
        int channels, rate;
        std::vector<float> samples;
    } cases[] = {
        {"16-bit mono",
         Wav(1, 1, 4, 16, Samples16({16384, -32768, 0, 32767})),
         1,
         4,
         {0.5f, -1, 0, 32767 / 32768.0f}},
        {"8-bit stereo", Wav(1, 2, 2, 8, std::string("\x80\xC0\x00\x80", 4)), 2, 2, {0, 0.5f, -1, 0}},
        {"32-bit float", Wav(3, 1, 8, 32, floats), 1, 8, {0.5f, -0.25f}},
        {"a size left open by a streaming writer",
         Wav(1, 1, 4, 16, Samples16({100, 200}), 0x7FFFFFFF),
         1,
         4,
         {100 / 32768.0f, 200 / 32768.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto clip = WavFile::Decode(c.file, "clip", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->data(), c.samples);
        // The sample count covers all channels together: the stereo case has 4 samples at 2 frames
        // a second, so 4 / (2 * 2) = 1 s.
        EXPECT_FLOAT_EQ(clip->length(),
                        static_cast<float>(c.samples.size()) / static_cast<float>(c.channels * c.rate));
    }
}

TEST(WavFile, FilesItCannotReadAreRefusedWithTheReason) {
    // Each reason is a part of the message to look for, not the whole of it. The last file passes
    // its length, 22, because its literal contains zero bytes that would otherwise end the string
    // early.
    struct Case {
        const char* what;
        std::string file;
        const char* reason;
    } cases[] = {
        {"not RIFF", "RIFX....WAVE", "not a RIFF/WAVE file"},
        {"too short", "RIFF", "not a RIFF/WAVE file"},
        {"24-bit samples", Wav(1, 1, 8000, 24, "abcdef"), "unsupported sample format 1 with 24 bits"},
        {"compressed", Wav(2, 1, 8000, 16, "abcd"), "unsupported sample format 2"},
        {"no channels", Wav(1, 0, 8000, 16, "abcd"), "unsupported"},
        {"data before format", std::string("RIFF\x10\0\0\0WAVEdata\x02\0\0\0ab", 22), "no format chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(WavFile::Decode(c.file, "clip", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(WavFile::Load("/nonexistent/voice.wav", "clip", error));
    EXPECT_NE(error.find("/nonexistent/voice.wav"), std::string::npos);
}

// The length is what the header's rate makes of the samples: a clip may be refused for what it
// claims before a single sample is made.
TEST(WavFile, AClipClaimingMoreThanItsLongestIsRefusedBeforeItsSamplesAreMade) {
    // 100 mono samples last 100 s at a rate of 1 and 10 s at a rate of 10. The limit is inclusive:
    // 10 s passes with a longest of 10 and is refused with 9.9.
    const std::string samples = Samples16(std::vector<int16_t>(100, 1000));
    struct Case {
        uint32_t rate;
        float longest;
        bool refused;
    } cases[] = {
        {1, 60, true}, {1, 100, false}, {10, 9.9f, true}, {10, 10, false}, {1, WavFile::kNoLimit, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " a second, at most " + std::to_string(c.longest));
        std::string error;
        auto clip = WavFile::Decode(Wav(1, 1, c.rate, 16, samples), "clip", error, c.longest);
        EXPECT_EQ(clip == nullptr, c.refused) << error;
        if (c.refused) {
            // The whole-number division is exact for the refused rates: 100 / 1 = 100 and 100 / 10
            // = 10.
            EXPECT_NE(error.find("claims " + std::to_string(100 / c.rate) + " s of sound"), std::string::npos)
                << error;
        }
    }
}
