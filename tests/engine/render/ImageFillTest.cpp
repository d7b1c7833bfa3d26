/*
 * Draws a white disc through a filled UI image and checks, pixel by pixel, which part of it each
 * fill setting leaves visible. The fully filled disc is counted first and serves as the measure
 * for the rest. The cases then reuse that one image, each setting its method, origin, direction
 * and amount before a new screenshot.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
// Side of the picture and of the rectangle it is drawn in. The checks measure in screen pixels
// with a radius of kSide / 2, so the disc has to appear at one picture pixel to one screen pixel.
constexpr int kSide = 200;

// A white disc filling its picture, drawn over the black screen's centre.
Image* Disc() {
    auto picture = std::make_shared<Picture>(kSide, kSide, "disc");
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Measured at pixel centres, so the disc is symmetric: x = 0 gives -99.5 and x = 199
            // gives 99.5.
            float dx = static_cast<float>(x) + 0.5f - kSide / 2.0f,
                  dy = static_cast<float>(y) + 0.5f - kSide / 2.0f;
            picture->SetPixel(x, y,
                              dx * dx + dy * dy < kSide * kSide / 4.0f ? Color::white() : Color::clear());
        }
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    auto* go = GameObject::CreateWith<RectTransform>("Disc", canvas->transform());
    dynamic_cast<RectTransform*>(go->transform())
        ->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kSide, kSide});
    auto* image = go->AddComponent<Image>();
    image->sprite = picture;
    image->type = Image::Type::Filled;
    return image;
}
}  // namespace

// Each fill shows exactly the part of the disc it names: every lit pixel lies in that part,
// and nearly all of the disc inside it is lit.
TEST_F(RenderTest, FilledImagesShowTheirPartOfTheDisc) {
    using In = std::function<bool(float x, float y)>;  // from the disc's centre, y up
    struct Case {
        const char* what;
        Image::FillMethod method;
        // As the cases use it, 0 is the bottom, 1 the right and 2 the top for a radial fill, but 0
        // is the left and 1 the right for a horizontal one.
        int origin;
        bool clockwise;
        float amount;
        In inside;
        float share;  // of the whole disc
    } cases[] = {
        {"radial 0.5 from the bottom, clockwise: the left half", Image::FillMethod::Radial360, 0, true, 0.5f,
         [](float x, float) { return x < 0; }, 0.5f},
        {"radial 0.5 from the bottom, anticlockwise: the right half", Image::FillMethod::Radial360, 0, false,
         0.5f, [](float x, float) { return x > 0; }, 0.5f},
        {"radial 0.25 from the top, clockwise: the top right quarter", Image::FillMethod::Radial360, 2, true,
         0.25f, [](float x, float y) { return x > 0 && y > 0; }, 0.25f},
        {"radial 0.75 from the right, clockwise: all but the top right", Image::FillMethod::Radial360, 1,
         true, 0.75f, [](float x, float y) { return !(x > 0 && y > 0); }, 0.75f},
        {"horizontal 0.5 from the left: the left half", Image::FillMethod::Horizontal, 0, true, 0.5f,
         [](float x, float) { return x < 0; }, 0.5f},
        {"horizontal 0.5 from the right: the right half", Image::FillMethod::Horizontal, 1, true, 0.5f,
         [](float x, float) { return x > 0; }, 0.5f},
    };
    Image* image = Disc();
    image->SetFillAmount(1);
    Frames(1);
    auto lit = [](Color c) { return c.r > 0.5f; };
    auto count = [&](const Shot& s) {
        int n = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) n += lit(s.At(x, y));
        return n;
    };
    // Counted with the fill amount at 1, before a case changes the image, since each share below
    // is a fraction of this number.
    int whole = count(Screenshot());
    ASSERT_GT(whole, 30000);  // about pi 100^2
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        Shot s = Screenshot();
        int shown = 0, stray = 0, missing = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                // Moves the pixel's centre to coordinates from the screen's middle and turns y
                // upwards, as the cases' inside functions expect.
                float cx = static_cast<float>(x) + 0.5f - kWidth / 2.0f,
                      cy = kHeight / 2.0f - (static_cast<float>(y) + 0.5f);
                bool on = lit(s.At(x, y));
                shown += on;
                // One pixel of slack along the part's straight edges.
                bool surelyIn = c.inside(cx - 1, cy - 1) && c.inside(cx + 1, cy + 1) &&
                                c.inside(cx - 1, cy + 1) && c.inside(cx + 1, cy - 1);
                // A pixel whose four offset points disagree is neither surely in nor surely out,
                // and is not judged. For the left half, cx = -0.5 tests x at -1.5 and 0.5, so it
                // may be lit or not.
                bool surelyOut = !c.inside(cx - 1, cy - 1) && !c.inside(cx + 1, cy + 1) &&
                                 !c.inside(cx - 1, cy + 1) && !c.inside(cx + 1, cy - 1);
                if (on && surelyOut) ++stray;
                // The radius is cut from 100 to 98, so soft or rounded pixels on the disc's rim do
                // not count as missing.
                if (!on && surelyIn && cx * cx + cy * cy < (kSide / 2.0f - 2) * (kSide / 2.0f - 2)) ++missing;
            }
        EXPECT_EQ(stray, 0);
        EXPECT_EQ(missing, 0);
        // The stray check looks at the part's straight edges and not at the disc's rim, so light
        // spilling past the rim shows up here, as do errors within the slack. A quarter passes
        // between 0.23 and 0.27 of the whole.
        EXPECT_NEAR(static_cast<float>(shown) / static_cast<float>(whole), c.share, 0.02f);
    }
}
