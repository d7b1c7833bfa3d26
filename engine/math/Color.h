#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A colour with red, green, blue and alpha in [0, 1] (values outside are kept, as tweens may
// overshoot; the renderer clamps).
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }

    // From 0-255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional, hex digits in either case); nothing for
    // any other text.
    [[nodiscard]] static std::optional<Color> ParseHex(std::string_view text);
    // "RRGGBB" when opaque, else "RRGGBBAA"; upper case, no '#'.
    std::string ToHex() const;

    static Color Lerp(Color from, Color to, float t);
    static constexpr Color LerpUnclamped(Color f, Color t, float k) {
        return {f.r + (t.r - f.r) * k, f.g + (t.g - f.g) * k, f.b + (t.b - f.b) * k, f.a + (t.a - f.a) * k};
    }
    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Equality tolerates float noise, as colours computed two ways rarely match bit for bit.
    bool operator==(Color o) const;
};

}  // namespace engine
