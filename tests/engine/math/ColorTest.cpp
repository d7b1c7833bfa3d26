/*
 * Checks hex text conversion both ways, with an optional leading # and six or eight digits, and
 * the clamping of channels and of the lerp factor.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/math/Color.h"

using namespace engine;

TEST(Color, HexTextParsesToAColourOrToNothing) {
    struct Case {
        const char* text;
        // Empty when the text must be refused: a digit count other than six or eight, or a non-hex
        // character.
        std::optional<Color> color;
    } cases[] = {
        {"#FF0000", Color::red()}, {"00ff00", Color::green()}, {"#0000FF80", Color(0, 0, 1, 128 / 255.0f)},
        {"#FFF", std::nullopt},    {"#FF00000", std::nullopt}, {"#GG0000", std::nullopt},
        {"", std::nullopt},        {"#", std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Color::ParseHex(c.text), c.color);
    }
}

TEST(Color, HexTextRoundTripsAndOmitsAnOpaqueAlpha) {
    EXPECT_EQ(Color::FromBytes(18, 52, 86).ToHex(), "123456");
    EXPECT_EQ(Color::FromBytes(18, 52, 86, 120).ToHex(), "12345678");
    EXPECT_EQ(Color::ParseHex(Color::FromBytes(1, 2, 3, 4).ToHex()), Color::FromBytes(1, 2, 3, 4));
    // 2 clamps to FF, -1 to 00, and 0.5 * 255 = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ(Color(2, -1, 0.5f).ToHex(), "FF0080") << "channels outside [0, 1] are clamped";
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
}
