#pragma once
#include <DetourTileCacheBuilder.h>

namespace engine {

// The tile cache keeps each tile's voxel layers packed. Layers are long runs of the same
// height, area and connection bytes, so a byte-oriented run-length code packs them several
// times over at almost no cost. A control byte below 128 announces that many plus one literal
// bytes; 128 and above repeat the next byte (control - 125) times, 3 to 130.
class RunLengthCompressor : public dtTileCacheCompressor {
  public:
    int maxCompressedSize(const int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

}  // namespace engine
