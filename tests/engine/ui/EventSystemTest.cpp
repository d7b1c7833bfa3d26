/*
 * Drives scripted touches and mouse presses through the event system and checks who receives them.
 * Buttons and recorders append to one shared journal, so a single comparison covers both which
 * handlers ran and in what order. Input is scripted first and takes effect when the runtime steps.
 * The tests go from choosing the target (draw order, canvas sorting, groups, disabled graphics) to
 * the click and drag rules, and end with a direct raycast.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

using namespace engine;

namespace {
// Writes every event it receives to the journal, with its name.
struct Recorder : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    std::string label;
    void Note(const char* what) { Journal().push_back(label + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class EventSystemTest : public UiTest {
  protected:
    // The journal is reached through a function and outlives a single step of a test, so it is
    // emptied here before each test, and again inside tests that compare in stages.
    EventSystemTest() { Journal().clear(); }
    // A button of 200 x 100 with its bottom left at `corner`, counting its clicks.
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 corner) {
        auto* r = MakeBox(name, parent, corner, {200, 100});
        // The Image is what the pointer hits; the Button on the same object then receives the
        // click. Disabling the Image is enough to let a tap through, which a later test relies on.
        r->gameObject()->AddComponent<Image>();
        auto* b = r->gameObject()->AddComponent<Button>();
        // The name is captured by value because the callback runs long after this function has
        // returned.
        b->onClick.Add([name] { Journal().push_back(name); });
        return b;
    }
    Recorder* MakeRecorder(const std::string& name, Transform* parent, Vector2 corner, Vector2 size) {
        auto* r = MakeBox(name, parent, corner, size);
        r->gameObject()->AddComponent<Image>();
        auto* rec = r->gameObject()->AddComponent<Recorder>();
        rec->label = name;
        return rec;
    }
    using Clicks = std::vector<std::string>;
};
}  // namespace

TEST_F(EventSystemTest, TheLastDrawnTargetUnderThePointerTakesTheClick) {
    MakeButton("under", canvas, {100, 100});
    MakeButton("over", canvas, {200, 100});
    // "under" spans x 100 to 300 and "over" x 200 to 400, so x 250 lies in both and x 150 only in
    // the first.
    Tap({250, 150});  // where they overlap
    Tap({150, 150});  // only the first
    EXPECT_EQ(Journal(), (Clicks{"over", "under"}));
}

TEST_F(EventSystemTest, AHigherSortOrderCanvasIsOnTopWhateverTheOrderOfMaking) {
    // The three buttons share one spot, so only the canvas order can decide. "bottom" is made
    // after the fixture's canvas but sorts at -1, so the default canvas has to win once "top" is
    // out.
    auto* top = MakeCanvas("top", 5);
    auto* bottom = MakeCanvas("bottom", -1);
    MakeButton("onTop", top, {100, 100});
    MakeButton("onBottom", bottom, {100, 100});
    MakeButton("onDefault", canvas, {100, 100});
    Tap({150, 150});
    top->gameObject()->GetComponent<GraphicRaycaster>()->set_enabled(false);
    Tap({150, 150});
    EXPECT_EQ(Journal(), (Clicks{"onTop", "onDefault"})) << "a canvas without a raycaster is passed over";
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhetherAnOverlayCatchesThePointer) {
    struct Case {
        const char* name;
        bool outerBlocks, innerBlocks, innerIgnoresParents;
        Clicks clicks;
    } cases[] = {
        {"an overlay that blocks swallows the tap", true, true, false, {}},
        {"an inner group cannot undo an outer one that lets it through", false, true, false, {"below"}},
        {"unless it ignores its parents", false, true, true, {}},
        {"an inner group alone can let it through", true, false, false, {"below"}},
    };
    MakeButton("below", canvas, {100, 100});
    auto* outer = Cover("overlay", canvas);
    // The overlay and its panel are made after the button and cover it, so "below" is journalled
    // only when the groups let the tap through. An empty list means that the panel's image caught
    // it.
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* inner = Cover("panel", outer->transform());
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    outer->raycastTarget = false;  // only the inner panel's image can catch it
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        // All three flags are set for each case, since the same two groups are reused and would
        // otherwise keep the values of the case before.
        outerGroup->blocksRaycasts = c.outerBlocks;
        innerGroup->blocksRaycasts = c.innerBlocks;
        innerGroup->ignoreParentGroups = c.innerIgnoresParents;
        Tap({150, 150});
        EXPECT_EQ(Journal(), c.clicks);
    }
}

TEST_F(EventSystemTest, InactiveObjectsAndDisabledGraphicsTakeNoClick) {
    MakeButton("below", canvas, {100, 100});
    auto* panel = Cover("PanelLose", canvas);
    auto* hidden = MakeButton("hidden", panel->transform(), {100, 100});
    // First round: deactivating the panel must also take its child button out of the raycast,
    // although the child itself was never switched off.
    panel->gameObject()->SetActive(false);
    Tap({150, 150});
    panel->gameObject()->SetActive(true);
    // Second round: everything is active again, but neither the panel's image nor the button's
    // image may be hit, so the tap falls through to "below" once more.
    panel->raycastTarget = false;
    hidden->gameObject()->GetComponent<Image>()->set_enabled(false);
    Tap({150, 150});
    EXPECT_EQ(Journal(), (Clicks{"below", "below"}));
}

TEST_F(EventSystemTest, AButtonThatIsNotInteractableIgnoresClicksButStillCoversWhatIsBelow) {
    MakeButton("below", canvas, {100, 100});
    auto* button = MakeButton("button", canvas, {100, 100});
    button->SetInteractable(false);
    // Of the three taps in this test only the last may be journalled. The absence of "below" shows
    // that the blocked button still absorbs the first two instead of passing them on.
    Tap({150, 150});
    EXPECT_EQ(button->targetGraphic->tint, button->disabledColor);
    button->SetInteractable(true);
    // The group sits on the canvas object, so this also checks that being not interactable reaches
    // a button further down the hierarchy.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({150, 150});
    group->interactable = true;
    Tap({150, 150});
    EXPECT_EQ(Journal(), (Clicks{"button"}));
}

TEST_F(EventSystemTest, AClickNeedsTheDownAndTheUpOnTheSameTarget) {
    MakeButton("a", canvas, {100, 100});
    MakeButton("b", canvas, {400, 100});
    // Down, move and up each get a step of their own, so the finger is seen over "a" in one frame
    // and over "b" in a later one. Neither button has both ends of the press, so neither is
    // clicked.
    int finger = script().TouchDown({150, 150});
    rt.Step();
    script().TouchMove(finger, {450, 150});
    rt.Step();
    script().TouchUp(finger);
    rt.Step();
    EXPECT_TRUE(Journal().empty());
    // The mouse works as a pointer when no finger is down.
    script().MoveMouse({450, 150});
    script().PressMouse();
    rt.Step();
    script().ReleaseMouse();
    rt.Step();
    EXPECT_EQ(Journal(), (Clicks{"b"}));
}

TEST_F(EventSystemTest, HandlersHearPressDragAndReleaseInOrderFromTheNearestParentThatListens) {
    auto* area = MakeRecorder("area", canvas, {0, 0}, {800, 800});
    auto* label = MakeBox("label", area->transform(), {10, 10}, {100, 100});
    label->gameObject()->AddComponent<Image>();  // hit, but listens to nothing
    // The press lands on the label, which spans 10 to 110, and goes up to the area as its nearest
    // listener. The release at x 150 is off the label but still on the area, so the area gets the
    // click. The click is expected between up and end, and begin comes right before the first of
    // four drags.
    Drag({50, 50}, {150, 50}, 4);
    // Pressed and released on the object that was dragged: that is a click too.
    EXPECT_EQ(Journal(), (Clicks{"area.down", "area.begin", "area.drag", "area.drag", "area.drag",
                                 "area.drag", "area.up", "area.click", "area.end"}));
}

TEST_F(EventSystemTest, MovingLessThanTheThresholdIsStillATapAndBeyondItTheDragTakesThePress) {
    auto* row = MakeRecorder("row", canvas, {0, 0}, {1000, 400});
    MakeButton("card", row->transform(), {100, 100});
    // A total of 6 pixels must stay under the threshold: no begin or drag reaches the row and the
    // card is clicked.
    Drag({150, 150}, {156, 150}, 2);
    EXPECT_EQ(Journal(), (Clicks{"card"}));
    Journal().clear();
    // Here 150 pixels pass the threshold. The row has no "down" or "up" in the journal because the
    // card took the press; the row only receives the drag, which a button does not handle.
    Drag({150, 150}, {300, 150}, 3);
    EXPECT_EQ(Journal(), (Clicks{"row.begin", "row.drag", "row.drag", "row.drag", "row.end"}))
        << "the card is not clicked once the row drags";
}

TEST_F(EventSystemTest, ACancelledFingerIsLiftedWithoutAClickAndTwoFingersActApart) {
    auto* left = MakeRecorder("left", canvas, {0, 0}, {400, 400});
    MakeButton("right", canvas, {1000, 100});
    int a = script().TouchDown({100, 100});
    // The second finger goes down before any step, so both presses are handled in the same frame
    // and must be tracked separately.
    int b = script().TouchDown({1050, 150});
    rt.Step();
    script().TouchUp(b);
    // The cancelled finger still yields an "up", so a handler can let go of its pressed state, but
    // no click. The journal expects "left.up" ahead of "right" although the script lifts the other
    // finger first.
    script().TouchCancel(a);
    rt.Step();
    EXPECT_EQ(Journal(), (Clicks{"left.down", "left.up", "right"}));
    Journal().clear();
    left->gameObject()->SetActive(false);
    Tap({100, 100});
    EXPECT_TRUE(Journal().empty());
}

TEST_F(EventSystemTest, RaycastNamesTheTopmostTarget) {
    auto* button = MakeButton("button", canvas, {100, 100});
    EXPECT_EQ(EventSystem::Current().Raycast({150, 150}), button->gameObject());
    // The point (50, 50) is on the canvas but outside the button, which starts at 100: a canvas
    // without a graphic there is no target.
    EXPECT_EQ(EventSystem::Current().Raycast({50, 50}), nullptr);
}
