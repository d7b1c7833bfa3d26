/*
 * Presses, moves and releases a finger on a joystick and compares the stick's reading with where
 * its base and handle end up. The fixture builds the touch area, base and knob, wires them to the
 * stick and steps once before each test. A free base hides, jumps to the press and hides again on
 * release, while a pinned one keeps its place.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/FloatingJoystick.h"

using namespace engine;

namespace {
// The left half of the screen takes the finger; the base is 200 x 200 (radius 100).
class FloatingJoystickTest : public UiTest {
  protected:
    FloatingJoystickTest() {
        auto* area = MakeBox("floatingJoystick", canvas, {0, 0}, {960, 1080});
        // The colour is clear, yet the Image is still needed so that the area can be hit by the
        // finger.
        area->gameObject()->AddComponent<Image>()->color = Color::clear();
        base = MakeBox("Background", area, {150, 150}, {200, 200});
        auto* knob = MakeRect("Handle", base, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {80, 80});
        stick = area->gameObject()->AddComponent<FloatingJoystick>();
        stick->background = base;
        stick->handle = knob;
        stick->onDrag = [this] { ++drags; };
        // References are wired before this step, and after it the base is expected to be hidden.
        // Tests that pin the base therefore have to show it again by hand.
        rt.Step();
    }
    bool BaseShown() const { return base->gameObject()->activeSelf(); }
    RectTransform* base = nullptr;
    FloatingJoystick* stick = nullptr;
    int drags = 0;
};
}  // namespace

TEST_F(FloatingJoystickTest, TheBaseJumpsToTheFingerAndTheStickReadsTheOffsetFromIt) {
    EXPECT_FALSE(BaseShown()) << "hidden until pressed";
    const Vector2 press(500, 600);
    struct Case {
        Vector2 offset, value;
    } cases[] = {
        {{50, 0}, {0.5f, 0}},
        {{0, -100}, {0, -1}},
        {{300, 300}, {0.70710677f, 0.70710677f}},  // beyond the edge: the direction at full length
        {{5, 5}, {0, 0}},                          // inside the dead zone
        {{-60, 80}, {-0.6f, 0.8f}},
    };
    int finger = script().TouchDown(press);
    rt.Step();
    EXPECT_TRUE(BaseShown());
    EXPECT_EQ(base->WorldCenter(), press);
    EXPECT_EQ(stick->Direction(), Vector2::zero());
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        script().TouchMove(finger, press + c.offset);
        rt.Step();
        EXPECT_NEAR(stick->Horizontal(), c.value.x, 1e-5f);
        EXPECT_NEAR(stick->Vertical(), c.value.y, 1e-5f);
        // The knob follows the final value, not the finger: it stops at the rim beyond the edge
        // and sits at the centre inside the dead zone.
        EXPECT_EQ(stick->handle->WorldCenter(), press + c.value * 100);
    }
    // The press counts as one and each of the five moves as one, including the move that ends in
    // the dead zone.
    EXPECT_EQ(drags, 1 + 5);
    script().TouchUp(finger);
    rt.Step();
    EXPECT_EQ(stick->Direction(), Vector2::zero());
    EXPECT_FALSE(BaseShown());
}

TEST_F(FloatingJoystickTest, APinnedBaseStaysInPlaceAndShown) {
    stick->pinBase = [] { return true; };
    base->gameObject()->SetActive(true);
    Vector2 centre = base->WorldCenter();
    // The base stays centred, so a press 40 to the right of it is 40 / 100 = 0.4 before any move.
    // With a free base the same press would read zero.
    int finger = script().TouchDown(centre + Vector2(40, 0));
    rt.Step();
    EXPECT_EQ(base->WorldCenter(), centre);
    EXPECT_NEAR(stick->Horizontal(), 0.4f, 1e-5f) << "the press itself already deflects the stick";
    script().TouchUp(finger);
    rt.Step();
    EXPECT_TRUE(BaseShown());
    EXPECT_EQ(stick->Direction(), Vector2::zero());
}

TEST_F(FloatingJoystickTest, ThePinIsAskedAtEachPressAndRelease) {
    bool pinned = true;
    // The local is captured by reference, so changing it changes the answer the stick gets the
    // next time it asks.
    stick->pinBase = [&pinned] { return pinned; };
    base->gameObject()->SetActive(true);
    const Vector2 centre = base->WorldCenter();
    int finger = script().TouchDown(centre + Vector2(300, 200));
    rt.Step();
    EXPECT_EQ(base->WorldCenter(), centre);
    pinned = false;  // the reason to pin goes while the finger is down
    // The base was pinned at the press but is not at the release, so it has to hide. Remembering
    // the answer from the press would leave it shown.
    script().TouchUp(finger);
    rt.Step();
    EXPECT_FALSE(BaseShown());
    finger = script().TouchDown(centre + Vector2(300, 200));
    rt.Step();
    EXPECT_EQ(base->WorldCenter(), centre + Vector2(300, 200));
    script().TouchUp(finger);
    rt.Step();
}

TEST_F(FloatingJoystickTest, HidingTheStickMidPressLetsGo) {
    int finger = script().TouchDown({500, 500});
    // The move is scripted before the down has been stepped. The reading of 1 requires the base to
    // centre on the down point at x 500; centred on x 600 it would read zero.
    script().TouchMove(finger, {600, 500});
    rt.Step();
    rt.Step();
    EXPECT_EQ(stick->Horizontal(), 1.0f);
    stick->gameObject()->SetActive(false);
    // Checked without a step or a touch up: deactivating the object must itself reset the
    // direction, or a hidden stick would keep steering.
    EXPECT_EQ(stick->Direction(), Vector2::zero());
}
