#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A picture made at start-up (icons, panel art, chapter cards): RGBA8 pixels, straight alpha,
// rows from the top as in an image file. Pictures are shared and compared by identity: two
// pictures with the same pixels are still two pictures.
class Picture {
  public:
    Picture(int width, int height, std::string name = "");
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 nativeSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // width x height x 4 bytes.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }

    // (x, y) from the top left; outside the picture reads clear and writes nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);

  private:
    std::string name_;
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
