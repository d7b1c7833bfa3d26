/*
 * Turns a WAV file, or its bytes already in memory, into an AudioClip of float samples. Load reads
 * the file up to a size limit and passes the bytes to Decode, which walks the chunks, takes the
 * sample layout from the format chunk and converts the first data chunk after it. Failures return
 * null with the reason in error, which is left alone on success.
 */
#include "engine/audio/WavFile.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/BoundedFile.h"

namespace engine {
namespace {
uint32_t U32(const std::string& b, size_t at) {
    // Assembled byte by byte, lowest first, so the result does not depend on the machine's byte
    // order. The caller must make sure four bytes are there.
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                         << 8);
}

float Sample(const std::string& b, size_t at, int bits, bool isFloat) {
    if (isFloat) {
        float f = 0;
        const uint32_t raw = U32(b, at);
        // Copies the bit pattern into the float; a cast would convert the integer's value instead.
        std::memcpy(&f, &raw, sizeof f);
        return f;
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 about 0.992.
            // The wider integer formats are signed.
            return (static_cast<float>(static_cast<unsigned char>(b[at])) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(U16(b, at))) / 32768.0f;
        default:
            return static_cast<float>(static_cast<int32_t>(U32(b, at))) / 2147483648.0f;
    }
}
}  // namespace

std::shared_ptr<AudioClip> WavFile::Load(const std::filesystem::path& path, const std::string& name,
                                         std::string& error, float maxSeconds) {
    BoundedFile::Result read = BoundedFile::Read(path, kMaxBytes);
    if (!read) {
        error = read.error;
        return nullptr;
    }
    auto clip = Decode(read.bytes, name, error, maxSeconds);
    // Decode knows only bytes, so the path is put in front of its message here.
    if (!clip) error = path.string() + ": " + error;
    return clip;
}

std::shared_ptr<AudioClip> WavFile::Decode(const std::string& b, const std::string& name, std::string& error,
                                           float maxSeconds) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0;
    bool isFloat = false, haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const size_t size = U32(b, at + 4);
        const size_t body = at + 8;
        // A writer that streamed may leave the size open: the data runs to the end.
        const size_t available = std::min(size, b.size() - body);
        if (id == "fmt ") {
            // A format chunk too short for the fields below ends the walk and is reported as no
            // format chunk.
            if (available < 16) break;
            const uint16_t format = U16(b, body);
            channels = U16(b, body + 2);
            // A rate too large for int turns negative and is refused by the check below.
            rate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
            isFloat = format == 3;
            if ((format != 1 && format != 3 && format != 0xFFFE) || channels < 1 || rate < 1 ||
                !(bits == 8 || bits == 16 || bits == 32) || (isFloat && bits != 32)) {
                error = "unsupported sample format " + std::to_string(format) + " with " +
                        std::to_string(bits) + " bits";
                return nullptr;
            }
            haveFormat = true;
        } else if (id == "data") {
            // The sample layout must be known first, so data ahead of the format chunk is not
            // decoded.
            if (!haveFormat) break;
            const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
            // frameBytes is at least 1 after the format check, and the division drops a partial
            // last frame: 10 bytes of 16-bit stereo make 2 frames.
            const size_t frames = available / frameBytes;
            // Checked before a sample is made: the length is what the header's rate claims.
            const double seconds = static_cast<double>(frames) / rate;
            if (seconds > static_cast<double>(maxSeconds)) {
                error = "claims " + std::to_string(std::lround(seconds)) + " s of sound (" +
                        std::to_string(frames) + " frames at " + std::to_string(rate) +
                        " a second), more than the " + std::to_string(std::lround(maxSeconds)) + " s allowed";
                return nullptr;
            }
            std::vector<float> samples(frames * static_cast<size_t>(channels));
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = Sample(b, body + i * static_cast<size_t>(bits / 8), bits, isFloat);
            return AudioClip::Create(name, std::move(samples), channels, rate);
        }
        // Chunks start on even offsets, so one of 5 bytes is followed by a padding byte that size
        // does not count. Skipping by the stated size, not the available one, ends the walk when a
        // chunk claims to run past the end.
        at = body + size + (size & 1);
    }
    error = haveFormat ? "no sample data" : "no format chunk";
    return nullptr;
}

}  // namespace engine
