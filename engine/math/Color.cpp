/*
 * Converts colours to and from hex text and compares or blends them. Parsing turns digit pairs
 * into 0-255 values for FromBytes, and writing goes back through Byte, which clamps and rounds
 * each channel.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Byte(float channel) {
    return static_cast<int>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}
}  // namespace

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255 so that six-digit text gives an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high one: "8F" gives 8 * 16 + 15 = 143.
        bytes[i / 2] = hi * 16 + lo;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    auto put = [&](float channel) {
        int v = Byte(channel);
        out += digits[v / 16];
        out += digits[v % 16];
    };
    put(r);
    put(g);
    put(b);
    // Tests the rounded byte, so an alpha of 0.999 also counts as opaque and is left out.
    if (Byte(a) != 255) put(a);
    return out;
}

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

bool Color::operator==(Color o) const {
    constexpr float eps = 1e-5f;
    return std::fabs(r - o.r) < eps && std::fabs(g - o.g) < eps && std::fabs(b - o.b) < eps &&
           std::fabs(a - o.a) < eps;
}

}  // namespace engine
