/*
 * Checks the layout rules of rectangles on a 1920 x 1080 canvas. Anchors are fractions of the
 * parent, the size is added to the span between them, and the position offsets the pivot from its
 * anchor point. The tests compute world corners from these rules, then change a parent, pivot or
 * world position and check that dependent values follow.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, WorldCornersFollowAnchorsPivotPositionAndSize) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Vector2 bottomLeft, topRight;
    } cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {910, 515}, {1010, 565}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1810, 1010}, {1910, 1060}},
        {"pivot at its top left",
         {.5f, .5f},
         {.5f, .5f},
         {0, 1},
         {0, 0},
         {200, 100},
         {960, 440},
         {1160, 540}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20}, {1910, 1060}},
        {"a bar along the bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 80}, {0, 30}, {1920, 110}},
        {"anchors spanning the middle half",
         {.25f, .25f},
         {.75f, .75f},
         {0, 0},
         {0, 0},
         {0, 0},
         {480, 270},
         {1440, 810}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* r = MakeRect(c.name, canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        auto corners = r->GetWorldCorners();
        // Corners run bottom left, top left, top right, so 0 and 2 give the extent and 1 mixes the
        // two.
        EXPECT_EQ(Vector2(corners[0]), c.bottomLeft);
        EXPECT_EQ(Vector2(corners[2]), c.topRight);
        EXPECT_EQ(Vector2(corners[1]), Vector2(c.bottomLeft.x, c.topRight.y));
        EXPECT_EQ(r->anchoredPosition(), c.position);
    }
}

TEST_F(RectTransformTest, AResizedParentCarriesItsChildrenByTheirAnchors) {
    auto* panel = MakeRect("panel", canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 200});
    auto* close = MakeRect("close", panel, {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40});
    auto* body = MakeRect("body", panel, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20});
    auto* deep = MakeRect("deep", body, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    // The panel grows around its centred pivot to x 560 to 1360 and y 340 to 740. The body keeps
    // its margins at 780 x 380, and "deep" follows through it to (570, 350), so a resize has to
    // reach grandchildren as well.
    panel->SetSizeDelta({800, 400});
    EXPECT_EQ(Vector2(close->GetWorldCorners()[2]), Vector2(960 + 400 - 5, 540 + 200 - 5));
    EXPECT_EQ(close->anchoredPosition(), Vector2(-5, -5));
    EXPECT_EQ(body->rect().size(), Vector2(780, 380));
    EXPECT_EQ(Vector2(deep->GetWorldCorners()[0]), Vector2(960 - 400 + 10, 540 - 200 + 10));
    // The pivot moves to the bottom left while the anchored position is kept, so the panel itself
    // shifts: it now spans from (960, 540) to (1760, 940) and the close button moves along with
    // it.
    panel->SetPivot({0, 0});
    EXPECT_EQ(Vector2(panel->GetWorldCorners()[0]), Vector2(960, 540)) << "the pivot point stays put";
    EXPECT_EQ(Vector2(close->GetWorldCorners()[2]), Vector2(960 + 800 - 5, 540 + 400 - 5));
}

TEST_F(RectTransformTest, TheLocalPositionAndTheAnchoredPositionStayOneAnother) {
    auto* panel = MakeRect("panel", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
    auto* item = MakeRect("item", panel, {1, 0}, {1, 0}, {.5f, .5f}, {-50, 30}, {20, 20});
    // The panel's pivot is its bottom left, so its right edge is at local x 400.
    EXPECT_EQ(item->localPosition(), Vector3(350, 30, 0));
    item->SetPosition({700, 600, 0});  // as a world-space tween would
    // The panel starts at (100, 100), so the local position is (600, 500). The item's anchor is at
    // local (400, 0), which leaves an anchored position of (200, 500).
    EXPECT_EQ(item->anchoredPosition(), Vector2(700 - 100 - 400, 600 - 100));
    auto* other = MakeRect("other", canvas, {1, 1}, {1, 1}, {1, 1}, {-100, -100}, {300, 300});
    Vector3 before = item->GetWorldCorners()[0];
    item->SetParent(other);
    EXPECT_EQ(item->GetWorldCorners()[0], before) << "re-parenting keeps the world placement";
    item->SetAnchoredPosition({0, 0});
    // The anchors now refer to the new parent. Its top right is at (1820, 980) and it is 300 high,
    // so its bottom right, where the item is anchored, is (1820, 680); a zero position puts the
    // item's centred pivot exactly there.
    EXPECT_EQ(item->WorldCenter(), Vector2(1920 - 100, 1080 - 100 - 300));
}

TEST_F(RectTransformTest, ARectangleScaledToNothingCoversNoPoint) {
    auto* r = MakeRect("r", canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100});
    EXPECT_TRUE(r->ContainsScreenPoint({960, 540}));
    r->SetLocalScale({1, 0, 1});
    // The tested point lies on the line that the rectangle collapses to, so an inclusive
    // comparison against its corners alone would still count it as covered.
    EXPECT_FALSE(r->ContainsScreenPoint({960, 540}));
}
