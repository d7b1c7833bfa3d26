/*
 * Paints small pictures with the kit and checks single pixels of the result. A kit is given a size
 * and perhaps a background, shapes and text are painted on it in order, and `Finish` or `Register`
 * turns it into a picture. The expected values follow from geometry: a pixel is judged at its
 * centre, half a unit in from its corner. The last test concerns how pictures are looked up by
 * name and what makes two of them equal.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Picture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/ui/PictureKit.h"

using namespace engine;
using Kit = PictureKit;

namespace {
// Alpha at (x, y) counted from the bottom left, as the kit paints.
float AlphaAt(const Picture& p, int x, int y) {
    // `GetPixel` counts rows from the top, so the row is flipped: in a picture 64 high, y 0 is row
    // 63.
    return p.GetPixel(x, p.height() - 1 - y).a;
}
}  // namespace

TEST(PictureKit, ShapesCoverTheirInsideOnlyWithSmoothedEdges) {
    struct Case {
        const char* name;
        Kit::Shape shape;
        bool outline;
        // Pixels that must be fully painted, and pixels that must stay untouched. They keep away
        // from smoothed edges: for the circle of radius 20, (32, 50) is 18.5 from the centre and
        // (32, 54) is 22.5. A rectangle's far edge is exclusive, so x 10 with width 30 ends at
        // pixel 39.
        std::vector<std::pair<int, int>> covered, clear;
    } cases[] = {
        {"circle", Kit::Shape::Circle({32, 32}, 20), false, {{32, 32}, {32, 50}}, {{2, 2}, {32, 54}}},
        {"ring", Kit::Shape::Ring({32, 32}, 20, 6), false, {{32, 48}, {14, 32}}, {{32, 32}, {32, 56}}},
        {"rect", Kit::Shape::Rect(10, 20, 30, 10), false, {{10, 20}, {39, 29}}, {{9, 25}, {25, 30}}},
        {"rounded rect", Kit::Shape::Rect(0, 0, 64, 64, 16), false, {{32, 32}, {5, 32}}, {{0, 0}, {63, 63}}},
        {"triangle",
         Kit::Shape::Triangle({10, 10}, {54, 10}, {32, 50}),
         false,
         {{32, 20}},
         {{12, 45}, {32, 55}}},
        {"triangle wound the other way",
         Kit::Shape::Triangle({32, 50}, {54, 10}, {10, 10}),
         false,
         {{32, 20}},
         {{12, 45}}},
        {"line", Kit::Shape::Line({5, 5}, {59, 59}, 4), false, {{32, 32}, {5, 5}}, {{32, 10}, {60, 5}}},
        {"outlined rect", Kit::Shape::Rect(8, 8, 48, 48), true, {{9, 32}, {32, 54}}, {{32, 32}, {4, 32}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kit kit(64, 64);
        if (c.outline) {
            kit.Outline(c.shape, 3, Kit::Paint::Solid(Color::red()));
        } else {
            kit.Fill(c.shape, Kit::Paint::Solid(Color::red()));
        }
        auto p = kit.Finish();
        for (auto [x, y] : c.covered) EXPECT_GT(AlphaAt(*p, x, y), 0.99f) << x << "," << y;
        for (auto [x, y] : c.clear) EXPECT_EQ(AlphaAt(*p, x, y), 0.0f) << x << "," << y;
    }
    auto edge =
        Kit(64, 64).Fill(Kit::Shape::Circle({32, 32}, 20.5f), Kit::Paint::Solid(Color::white())).Finish();
    // Pixel 52 has its centre at 52.5, which is 20.5 from the circle's centre at 32, so about half
    // of it is covered.
    float a = AlphaAt(*edge, 52, 32);  // the circle's edge passes through this pixel's centre
    EXPECT_GT(a, 0.3f);
    EXPECT_LT(a, 0.7f);
}

TEST(PictureKit, GradientsRunBetweenTheirEndsAndLaterPaintGoesOver) {
    auto p = Kit(100, 10)
                 .Fill(Kit::Shape::Rect(0, 0, 100, 10),
                       Kit::Paint::Linear({0, 0}, Color::black(), {100, 0}, Color::white()))
                 .Finish();
    // Pixel 0 is sampled at 0.5 of 100, hence 0.005 and not 0; pixel 50 gives 0.505 and pixel 99
    // gives 0.995.
    EXPECT_NEAR(p->GetPixel(0, 5).r, 0.005f, 0.01f);
    EXPECT_NEAR(p->GetPixel(50, 5).r, 0.505f, 0.01f);
    EXPECT_NEAR(p->GetPixel(99, 5).r, 0.995f, 0.01f);
    auto r = Kit(40, 40, Color::blue())
                 .Fill(Kit::Shape::Circle({20, 20}, 20),
                       Kit::Paint::Radial({20, 20}, 20, Color::red(), Color(1, 0, 0, 0)))
                 .Finish();
    EXPECT_GT(r->GetPixel(20, 20).r, 0.95f) << "red at the centre";
    // This pixel is about 17.5 of 20 from the centre, so the red has faded to roughly an eighth
    // and about 0.875 of the blue remains.
    EXPECT_GT(r->GetPixel(20, 2).b, 0.8f) << "the blue shows through near the rim";
    auto half = Kit(1, 1, Color::white())
                    .Fill(Kit::Shape::Rect(0, 0, 1, 1), Kit::Paint::Solid(Color(0, 0, 0, 0.5f)))
                    .Finish();
    // Half-transparent black over white leaves 127.5 of 255, which is rounded up to 128.
    EXPECT_EQ(half->GetPixel(0, 0), Color::FromBytes(128, 128, 128));
}

TEST(PictureKit, TextIsDrawnAroundItsAnchorAndMeasured) {
    // Every check below depends on glyphs being drawn, so a missing font ends the test here with a
    // clear message.
    ASSERT_GT(Kit::MeasureText("W", 32), 10.0f) << "the font must be installed";
    EXPECT_GT(Kit::MeasureText("WW", 32), Kit::MeasureText("W", 32));
    auto p = Kit(200, 80).Text("HELLO", {100, 40}, 32, Kit::Paint::Solid(Color::white())).Finish();
    // The bounds start inside out, so the first inked pixel sets all four; with no ink `maxX`
    // stays at -1 and the assertion after the loop catches it.
    int minX = 200, maxX = -1, minY = 80, maxY = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            if (AlphaAt(*p, x, y) > 0.5f) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "some ink";
    // The middle of the ink must lie near the anchor's x of 100. The tolerance leaves room for the
    // blank space at the sides of the letters.
    EXPECT_NEAR(static_cast<float>(minX + maxX) / 2.0f, 100, 4);
    EXPECT_NEAR(maxX - minX, Kit::MeasureText("HELLO", 32), 8);
    // Capitals sit on the baseline, a little below the box's middle, and reach up above it.
    EXPECT_LT(minY, 40);
    EXPECT_GT(maxY, 40);
    auto left = Kit(200, 80)
                    .Text("HELLO", {0, 40}, 32, Kit::Paint::Solid(Color::white()), TextAnchor::MiddleLeft)
                    .Finish();
    // Anchored by its left side at x 0, the word must end before x 150.
    EXPECT_EQ(AlphaAt(*left, 150, 45), 0.0f);
}

TEST(PictureKit, PicturesAreFoundByNameAndComparedByIdentity) {
    engine::Runtime runtime;  // pictures are registered with a runtime
    auto a = Kit(8, 8, Color::red()).Register("IconTest");
    auto b = Kit(8, 8, Color::red()).Finish("IconTest");
    // `Finish` with a name already in use does not take over the entry: the lookup still returns
    // the picture that was registered.
    EXPECT_EQ(Resources::Load<Picture>("IconTest"), a);
    // The pointers are compared here, the pixels on the next line.
    EXPECT_NE(a, b) << "the same pixels, yet another picture";
    EXPECT_EQ(a->pixels(), b->pixels());
    EXPECT_EQ(a->nativeSize(), Vector2(8, 8));
}
