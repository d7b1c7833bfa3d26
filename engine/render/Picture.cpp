/*
 * Keeps the pixels as one block of bytes and converts single ones to and from float colours,
 * checking the position before each access.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

Picture::Picture(int width, int height, std::string name)
    : name_(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)) {
    // The sides are widened before multiplying so the byte count does not overflow an int; zero
    // bytes make a new picture fully transparent.
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

Color Picture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[static_cast<size_t>((y * width_ + x) * 4)];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Picture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[static_cast<size_t>((y * width_ + x) * 4)];
    // Clamped before rounding, so a channel cannot wrap: 0.5 is stored as 128, and 1.5 as 255.
    for (float channel : {c.r, c.g, c.b, c.a})
        *p++ = static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace engine
