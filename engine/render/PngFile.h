#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// PNG files of RGBA8 pixels, rows from the top (screenshots, and their checks in tests).
class PngFile {
  public:
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
    // False when the file is missing or not a PNG.
    [[nodiscard]] static bool Read(const std::string& path, int& width, int& height,
                                   std::vector<uint8_t>& rgba);
};

}  // namespace engine
