/*
 * Packs bytes into literal blocks and repeat blocks, and unpacks them again. The compressor scans
 * for runs and lets shorter stretches pile up as pending literals, which are flushed before the
 * next repeat block and at the end of the input. Both directions check the output capacity before
 * each write and return a failure status without setting the output size.
 */
#include "engine/nav/RunLengthCompressor.h"

#include <cstring>

namespace engine {
namespace {
constexpr int kMaxLiteral = 128;
// A repeat block costs two bytes, so a run of 2 would save nothing and stays literal.
constexpr int kMinRun = 3;
// The longest run that fits the control byte: 130 + 125 = 255.
constexpr int kMaxRun = 130;
}  // namespace

// For 300 bytes this gives 300 + 2 + 1 = 303, matching three literal blocks of 128, 128 and 44
// bytes.
int RunLengthCompressor::maxCompressedSize(const int bufferSize) {
    // All literals: one control byte per 128 bytes.
    return bufferSize + bufferSize / kMaxLiteral + 1;
}

dtStatus RunLengthCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                       unsigned char* compressed, const int maxCompressedSize,
                                       int* compressedSize) {
    int in = 0, out = 0, literalStart = 0;
    // Writes the pending bytes from literalStart up to end. 200 of them become a block of 128 with
    // control 127 and a block of 72 with control 71.
    auto flushLiterals = [&](int end) {
        while (literalStart < end) {
            int n = end - literalStart < kMaxLiteral ? end - literalStart : kMaxLiteral;
            if (out + 1 + n > maxCompressedSize) return false;
            compressed[out++] = static_cast<unsigned char>(n - 1);
            std::memcpy(compressed + out, buffer + literalStart, static_cast<size_t>(n));
            out += n;
            literalStart += n;
        }
        return true;
    };
    while (in < bufferSize) {
        int run = 1;
        while (in + run < bufferSize && run < kMaxRun && buffer[in + run] == buffer[in]) ++run;
        if (run < kMinRun) {
            in += run;
            // literalStart stays where it is, so these bytes join the pending literals.
            continue;
        }
        if (!flushLiterals(in) || out + 2 > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        // Runs of 3 to 130 map to 128 to 255, clear of the literal controls 0 to 127.
        compressed[out++] = static_cast<unsigned char>(run + 125);
        compressed[out++] = buffer[in];
        in += run;
        literalStart = in;
    }
    if (!flushLiterals(bufferSize)) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    *compressedSize = out;
    return DT_SUCCESS;
}

dtStatus RunLengthCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                         unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    int in = 0, out = 0;
    while (in < compressedSize) {
        int control = compressed[in++];
        if (control < kMaxLiteral) {
            int n = control + 1;
            // Checked against both sizes, so a block cut short in the input is refused before the
            // copy reads past its end.
            if (in + n > compressedSize || out + n > maxBufferSize) return DT_FAILURE | DT_INVALID_PARAM;
            std::memcpy(buffer + out, compressed + in, static_cast<size_t>(n));
            in += n;
            out += n;
        } else {
            int n = control - 125;
            if (in >= compressedSize || out + n > maxBufferSize) return DT_FAILURE | DT_INVALID_PARAM;
            std::memset(buffer + out, compressed[in++], static_cast<size_t>(n));
            out += n;
        }
    }
    *bufferSize = out;
    return DT_SUCCESS;
}

}  // namespace engine
