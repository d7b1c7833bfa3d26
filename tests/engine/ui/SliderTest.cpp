/*
 * Drives a slider by scripted touches and by direct calls, then checks its value, the world
 * position of its handle and fill, and the notifications gathered in changes. Over the 400 px
 * track a touch at x stands for (x - 100) / 400 of the range.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {
// A 400 x 40 track from (100, 100), with a fill and a 40 x 40 handle.
class SliderTest : public UiTest {
  protected:
    SliderTest() {
        auto* r = MakeBox("slider", canvas, {100, 100}, {400, 40});
        r->gameObject()->AddComponent<Image>();
        auto* fillArea = MakeRect("fillArea", r, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
        auto* fill = MakeRect("fill", fillArea, {0, 0}, {0, 1}, {.5f, .5f}, {0, 0}, {0, 0});
        auto* handleArea = MakeRect("handleArea", r, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
        auto* handle = MakeRect("handle", handleArea, {0, 0}, {0, 1}, {.5f, .5f}, {0, 0}, {40, 0});
        handle->gameObject()->AddComponent<Image>();
        slider = r->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    }
    float HandleCentreX() const { return slider->handleRect->WorldCenter().x; }
    Slider* slider = nullptr;
    std::vector<float> changes;
};
}  // namespace

TEST_F(SliderTest, DraggingAlongTheTrackSetsTheValueAndMovesHandleAndFill) {
    Drag({100, 120}, {400, 120}, 6);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(HandleCentreX(), 400, 1e-3f);
    EXPECT_NEAR(slider->fillRect->GetWorldCorners()[2].x, 400, 1e-3f);
    // The press at x 100 asks for 0, which is already the value, so it adds no notification; the
    // six moves of 50 px add one each.
    EXPECT_EQ(changes.size(), 6u) << "one change per frame of movement, none for the press at 0";
    Drag({400, 120}, {900, 120}, 2);
    EXPECT_EQ(slider->value(), 1.0f) << "past the end it stays at the end";
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_TRUE(changes.empty());
    // The handle's centre is at x 300; grab it 15 px to the right of it.
    Drag({315, 120}, {355, 120}, 4);
    // The 15 px grab offset is kept: the centre ends at 355 - 15 = 340, and (340 - 100) / 400 =
    // 0.6. Without it the result would be 0.6375.
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
}

TEST_F(SliderTest, TheRangeWholeNumbersAndInteractableAreHonoured) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // 0.76 of the range is 7.6, which whole numbers round to 8.
    Tap({100 + 0.76f * 400, 120});
    EXPECT_EQ(slider->value(), 8.0f);
    slider->SetValue(42);
    EXPECT_EQ(slider->value(), 10.0f);
    EXPECT_EQ(changes, (std::vector<float>{8, 10}));
    slider->SetInteractable(false);
    // A tap at the left end would set 0 if the slider still took input.
    Tap({100, 120});
    EXPECT_EQ(slider->value(), 10.0f);
}
