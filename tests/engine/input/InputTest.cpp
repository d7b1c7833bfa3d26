/*
 * Queues key and touch events on a scripted source, steps the runtime and checks what the polled
 * Input calls report for that frame. An event is not visible until the next step, so the tests
 * alternate between queueing and stepping. Events that would hide each other within a frame are
 * spread over two, and touches can also drive the mouse. The axis cases build a Runtime of their
 * own instead of using the fixture's.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {
class InputTest : public EngineTest {
  protected:
    // Whatever is queued here shows up in Input no earlier than the next rt.Step().
    ScriptedInput& script() { return Input::scripted(); }
    // The three answers for one key in one frame, compared together so that a wrong flag beside a
    // right one still fails.
    struct Keys {
        bool down, held, up;
        bool operator==(const Keys&) const = default;
    };
    static Keys Read(KeyCode k) { return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)}; }
};
}  // namespace

// Down and up each last a single frame, while held is true from the press until the frame of the
// release, where it is already false.
TEST_F(InputTest, KeysGoDownHoldAndComeUpFrameByFrame) {
    script().PressKey(KeyCode::W);
    rt.Step();
    EXPECT_EQ(Read(KeyCode::W), (Keys{true, true, false}));
    rt.Step();
    EXPECT_EQ(Read(KeyCode::W), (Keys{false, true, false}));
    script().ReleaseKey(KeyCode::W);
    rt.Step();
    EXPECT_EQ(Read(KeyCode::W), (Keys{false, false, true}));
    rt.Step();
    EXPECT_EQ(Read(KeyCode::W), (Keys{false, false, false}));
}

// Taken in one frame, the tap would cancel out and polling code would miss it. The release of
// Space is therefore put off to the second frame, and E, queued behind it, has to wait as well.
TEST_F(InputTest, APressAndReleaseWithinOneFrameAreSeenInTwoFrames) {
    script().PressKey(KeyCode::Space);
    script().ReleaseKey(KeyCode::Space);
    script().PressKey(KeyCode::E);
    rt.Step();
    EXPECT_EQ(Read(KeyCode::Space), (Keys{true, true, false}));
    EXPECT_FALSE(Input::GetKey(KeyCode::E)) << "later events keep their order";
    rt.Step();
    EXPECT_EQ(Read(KeyCode::Space), (Keys{false, false, true}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
}

TEST_F(InputTest, TouchesPassThroughTheirPhasesAndFreedIdsComeBackLowestFirst) {
    int a = script().TouchDown({100, 200});
    int b = script().TouchDown({500, 500});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    // Finger a was last seen at (100, 200). Two moves before the step end at (130, 180), so the
    // delta is (30, -20) and the middle position never shows.
    script().TouchMove(a, {110, 190});
    script().TouchMove(a, {130, 180});
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20)) << "moves within a frame add up";
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    script().TouchUp(a);
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 180));
    // An ended touch stays listed for one frame, with its last position, and is dropped by the
    // following step.
    rt.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The index is a place in the list and not a finger id: b keeps id 1 but moves to index 0 once
    // a is gone. Id 0 is then free for the next finger.
    EXPECT_EQ(Input::GetTouch(0).fingerId, b);
    EXPECT_EQ(script().TouchDown({0, 0}), 0);
    EXPECT_THROW(Input::GetTouch(5), std::out_of_range);
}

// Began must report (10, 10), or code that notes where a drag started would get (50, 10). The move
// gets no frame of its own: the second frame is Ended and carries its position.
TEST_F(InputTest, AFingerThatMovesOrLiftsInItsFirstFrameStillBeginsWhereItCameDown) {
    int f = script().TouchDown({10, 10});
    script().TouchMove(f, {50, 10});
    script().TouchUp(f);
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 10));
}

TEST_F(InputTest, TheFirstFingerDrivesTheMouse) {
    int f = script().TouchDown({300, 400});
    rt.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(300, 400));
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f) << "the jump to the finger is not movement";
    int second = script().TouchDown({900, 900});
    script().TouchMove(f, {320, 400});
    rt.Step();
    EXPECT_EQ(Input::mousePosition(), Vector2(320, 400)) << "a second finger does not take the mouse";
    // The finger moved 20 units to the right, which the axis reports as 2, a tenth of the
    // distance.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    script().TouchUp(f);
    rt.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    rt.Step();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the finger still down does not press the mouse";
    script().TouchUp(second);
    // Switched off before the new finger comes down, so that this touch must leave the mouse
    // button alone.
    Input::system().simulateMouseWithTouches = false;
    script().TouchDown({1, 1});
    rt.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

// The eased value moves 3 a second, or 0.05 in each frame of 1/60 s: 20 frames reach 1 and 10
// reach 0.5. The raw value jumps straight to -1, 0 or 1. On a reversal the eased value drops to 0
// first, so one frame later it is -0.05 and not 0.95.
TEST(InputAxes, KeyboardAxesEaseTowardsTheirKeysAndSnapThroughZeroWhenReversed) {
    struct Stretch {
        std::vector<KeyCode> press, release;
        int frames;
    };
    struct Case {
        const char* name;
        std::vector<Stretch> stretches;
        const char* axis;
        float value, raw;
    } cases[] = {
        {"one frame of D", {{{KeyCode::D}, {}, 1}}, "Horizontal", 0.05f, 1},
        {"a third of a second reaches 1", {{{KeyCode::D}, {}, 20}}, "Horizontal", 1, 1},
        {"W drives the vertical", {{{KeyCode::W}, {}, 10}}, "Vertical", 0.5f, 1},
        {"released, it falls back at 3 a second",
         {{{KeyCode::D}, {}, 20}, {{}, {KeyCode::D}, 10}},
         "Horizontal",
         0.5f,
         0},
        {"reversed, it goes through 0 at once",
         {{{KeyCode::D}, {}, 20}, {{KeyCode::LeftArrow}, {KeyCode::D}, 1}},
         "Horizontal",
         -0.05f,
         -1},
        {"opposite keys cancel", {{{KeyCode::A, KeyCode::D}, {}, 10}}, "Horizontal", 0, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime runtime;  // its own, so the axes start at rest
        for (auto& s : c.stretches) {
            // Both loops run before the first step of the stretch, so a release and the opposite
            // press fall in the same frame, as the reversal case needs.
            for (KeyCode k : s.release) Input::scripted().ReleaseKey(k);
            for (KeyCode k : s.press) Input::scripted().PressKey(k);
            for (int i = 0; i < s.frames; ++i) runtime.Step(1.0 / 60.0);
        }
        EXPECT_NEAR(Input::GetAxis(c.axis), c.value, 1e-4f);
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw);
    }
}

// Both reads ask for the same missing axis, yet they may leave one error line between them, or
// code polling every frame would flood the log.
TEST_F(InputTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
    int errors = 0;
    for (auto& line : Log::Lines())
        errors += line.level == Log::Level::Error && line.text.find("Jump") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST(KeyCodeNames, EveryKeyIsNamedByItsOwnNameAndReadsBack) {
    // Walks every value from A up to Count, so the enumerators must follow each other without
    // gaps. Reading the name back also fails if two keys share one.
    for (auto i = static_cast<int>(KeyCode::A); i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        const std::string_view name = engine::KeyCodeName(key);
        EXPECT_EQ(name.find("SHIVER"), std::string_view::npos) << name;
        EXPECT_EQ(engine::ParseKeyCode(name), key) << name;
    }
    EXPECT_EQ(engine::ParseKeyCode("X"), KeyCode::X);
    EXPECT_EQ(engine::KeyCodeName(KeyCode::X), "X");
}
