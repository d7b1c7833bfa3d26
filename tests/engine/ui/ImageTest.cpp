/*
 * Tests which part of a partly filled image is drawn, the limits on the fill amount, and sizing an
 * image to its picture. The fill tests build a runtime and an image themselves and ask `IsDrawnAt`
 * about single points, so nothing has to be rendered. The sizing test needs a canvas to stretch
 * over and therefore uses the UI fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/render/Picture.h"

using namespace engine;

TEST(ImageFill, OnlyTheFilledPartIsDrawn) {
    using M = Image::FillMethod;
    // Points are given as fractions of the image from its lower left corner. The meaning of
    // `origin` depends on the method: for bars 0 is left and 1 right, for columns 0 is bottom and
    // 1 top, and for the radial fill 0 is bottom, 2 top and 3 left. Three quarters clockwise from
    // the left pass the top and the right and end at the bottom, leaving out the lower left
    // quarter, where (0.45, 0.2) lies.
    struct Case {
        const char* name;
        M method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 uv;
        bool drawn;
    } cases[] = {
        {"bar from the left, inside", M::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, true},
        {"bar from the left, beyond", M::Horizontal, 0, true, 0.3f, {0.4f, 0.5f}, false},
        {"bar from the right, inside", M::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, true},
        {"bar from the right, beyond", M::Horizontal, 1, true, 0.3f, {0.6f, 0.5f}, false},
        {"column from the bottom", M::Vertical, 0, true, 0.5f, {0.5f, 0.25f}, true},
        {"column from the bottom, above", M::Vertical, 0, true, 0.5f, {0.5f, 0.75f}, false},
        {"column from the top", M::Vertical, 1, true, 0.5f, {0.5f, 0.75f}, true},
        // Clockwise on screen from the bottom: bottom, left, top, right.
        {"quarter clockwise from the bottom: lower left", M::Radial360, 0, true, 0.25f, {0.2f, 0.3f}, true},
        {"quarter clockwise from the bottom: lower right", M::Radial360, 0, true, 0.25f, {0.8f, 0.3f}, false},
        {"quarter clockwise from the bottom: upper left", M::Radial360, 0, true, 0.25f, {0.2f, 0.8f}, false},
        {"quarter anticlockwise from the bottom: lower right",
         M::Radial360,
         0,
         false,
         0.25f,
         {0.8f, 0.3f},
         true},
        {"quarter anticlockwise from the bottom: lower left",
         M::Radial360,
         0,
         false,
         0.25f,
         {0.2f, 0.3f},
         false},
        {"half clockwise from the top: right", M::Radial360, 2, true, 0.5f, {0.8f, 0.5f}, true},
        {"half clockwise from the top: left", M::Radial360, 2, true, 0.5f, {0.2f, 0.5f}, false},
        {"three quarters from the left: lower half", M::Radial360, 3, true, 0.75f, {0.45f, 0.2f}, false},
        {"three quarters from the left: right", M::Radial360, 3, true, 0.75f, {0.8f, 0.5f}, true},
        {"empty", M::Radial360, 0, true, 0, {0.5f, 0.5f}, false},
        {"full", M::Horizontal, 0, true, 1, {1, 1}, true},
    };
    // Declared before the object, since game objects are created in a running engine; these tests
    // have no fixture to provide one.
    Runtime runtime;
    auto* go = GameObject::CreateWith<RectTransform>("img");
    auto* image = go->AddComponent<Image>();
    image->type = Image::Type::Filled;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One image serves all the cases, so every fill setting is written each time and nothing
        // carries over from the case before.
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        EXPECT_EQ(image->IsDrawnAt(c.uv), c.drawn);
    }
    // The amount is set to 0, which would hide everything in a filled image, as the `empty` case
    // shows.
    image->type = Image::Type::Simple;
    image->SetFillAmount(0);
    EXPECT_TRUE(image->IsDrawnAt({0.5f, 0.5f})) << "a simple image ignores its fill amount";
}

TEST(ImageFill, TheAmountStaysBetweenZeroAndOne) {
    Runtime runtime;
    auto* image = GameObject::CreateWith<RectTransform>("img")->AddComponent<Image>();
    // Values outside the range are accepted and clamped: -0.5 is stored as 0 and 1.5 as 1.
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

// Adds nothing to `UiTest`; it gives the tests below a suite name of their own.
class ImageTest : public UiTest {};

TEST_F(ImageTest, NativeSizeIsThePicturesPixelsEvenOnAStretchedRectangle) {
    auto* image = Cover("icon", canvas);
    // The image has no picture yet, so the rectangle keeps the full size of the canvas it covers.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(1920, 1080)) << "no picture: nothing changes";
    image->sprite = std::make_shared<Picture>(64, 32);
    image->SetNativeSize();
    // The size must come out as 64 by 32 even though the rectangle was stretched over its parent,
    // where its size followed from the canvas.
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));
}
