/*
 * Runs small JSON scenarios against a hand-built screen and checks both what the steps report and
 * what they did to the controls. The fixture boots a headless session, runs a frame and builds the
 * screen; each test then passes steps through Run, which fills one JSON line per executed step and
 * returns 0 on success or 1 when a step fails. Clicks are counted by the button's own handler, so
 * a step's claim can be held against its effect. Malformed steps go straight to the parser,
 * without a session.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ScenarioRun.h"
#include "ShiverProcess.h"
#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using Line = app::Scenario::Json;

namespace {
// A booted game with a test screen on top of whatever the game shows.
class UiStepsTest : public ::testing::Test {
  protected:
    UiStepsTest() : dir("uisteps") {
        Log::SetEcho(false);
        app::Options options;
        options.headless = true;
        options.dataDir = (dir.path / "data").string();
        session = std::make_unique<app::Session>(options, false);
        session->Frame();
        Build();
    }

    // Makes a rectangle whose corner is measured from its parent's lower left, in reference
    // pixels. The tests rely on these plain numbers when they aim drags and work out the slider's
    // value.
    RectTransform* Box(const std::string& name, Transform* parent, Vector2 corner, Vector2 size) {
        auto* r =
            static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
        r->Place({0, 0}, {0, 0}, {0, 0}, corner, size);
        return r;
    }

    void Build() {
        auto* root = GameObject::CreateWith<RectTransform>("TEST ROOT");
        // The game loads its chapter behind the test's back; the test UI must outlive that.
        DontDestroyOnLoad(root);
        // The high order keeps the test screen above the game's own canvases, so taps at its
        // controls land on it.
        root->AddComponent<Canvas>()->sortingOrder = 1000;
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        auto* home = Box("PanelHome", root->transform(), {0, 0}, {1920, 1080});
        // The group's alpha applies to what lies under PanelHome, which is why btnPlay is expected
        // at opacity 0.5 while txtTitle, outside it, stays at 1.
        home->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
        auto* play = Box("btnPlay", home, {100, 100}, {200, 100});
        play->gameObject()->AddComponent<Image>();
        auto* button = play->gameObject()->AddComponent<Button>();
        Box("label", play, {0, 0}, {200, 100})->gameObject()->AddComponent<Text>()->text = "Play";
        title =
            Box("txtTitle", root->transform(), {600, 900}, {600, 100})->gameObject()->AddComponent<Text>();
        title->text = "Hello";
        // The handler captures the fixture and counts before it writes, so the first click shows
        // 1. The colour tags stay in the string, and expectations must spell them out.
        button->onClick.Add(
            [this] { title->text = "clicked <color=#FF0000>" + std::to_string(++clicks) + "</color>"; });
        auto* track = Box("sliderSensitivity", root->transform(), {100, 600}, {400, 40});
        track->gameObject()->AddComponent<Image>();
        auto* fill = Box("fill", track, {0, 0}, {0, 40});
        slider = track->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        // Hidden from the start, to show that paths find inactive objects as well.
        Box("PanelLose", root->transform(), {0, 0}, {10, 10})->gameObject()->SetActive(false);
    }

    int Run(const std::string& text, std::vector<Line>& lines) {
        return RunScenarioText(*session, text, lines);
    }

    // Declared before the session so that it is destroyed after it: the data folder must outlast
    // the game using it.
    ScratchDir dir;
    std::unique_ptr<app::Session> session;
    // Both pointers refer to components owned by the scene's objects, not by the fixture.
    Text* title = nullptr;
    Slider* slider = nullptr;
    int clicks = 0;
};
}  // namespace

TEST_F(UiStepsTest, StepsTapPressAndDragTheUiAndExpectationsReadIt) {
    // A smaller screen than the reference: drags are given in reference pixels all the same.
    Screen::SetResolution(1280, 720);
    std::vector<Line> lines;
    // The button lies under PanelHome, yet "TEST ROOT/btnPlay" finds it, because a path part may
    // name a deeper descendant. The text expected on the button is that of its label child.
    int code = Run(R"({"steps": [
        {"tap": "TEST ROOT/btnPlay"},
        {"expect": {"text": "TEST ROOT/txtTitle", "equals": "clicked <color=#FF0000>1</color>"}},
        {"press": "TEST ROOT/PanelHome/btnPlay", "seconds": 0.5},
        {"expect": {"text": "TEST ROOT/btnPlay", "equals": "Play"}},
        {"expect": {"active": "TEST ROOT/PanelLose", "is": false}},
        {"expect": {"opacity": "TEST ROOT/btnPlay", "near": 0.5}},
        {"drag": {"from": [100, 620], "to": [400, 620], "seconds": 0.25}},
        {"dump": "TEST ROOT/txtTitle"},
        {"dump": "TEST ROOT/btnPlay"}
    ]})",
                   lines);
    ASSERT_EQ(code, 0) << lines.back().dump();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[8]["screen"], lines[0]["at"])
        << "a dump says where the control is drawn, where a tap lands";
    EXPECT_EQ(lines[0]["hit"], "label") << "the button's label is drawn over it; the button takes the click";
    EXPECT_EQ(lines[2]["seconds"], 0.5) << "a step's parameters are printed with it";
    // One click from the tap and one from the press.
    EXPECT_EQ(clicks, 2);
    // The track starts at x = 100 and is 400 wide, so letting go at x = 400 gives (400 - 100) /
    // 400 = 0.75. Scaling to the 1280-wide screen shrinks both parts alike and leaves the ratio
    // unchanged.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    EXPECT_EQ(lines[7]["active"], true);
    EXPECT_NEAR(lines[7]["opacity"].get<double>(), 1.0, 1e-6);
    EXPECT_EQ(lines[7]["text"], "clicked <color=#FF0000>2</color>");
}

TEST_F(UiStepsTest, AnUnknownPathFailsTheStepWithWhatWasMissing) {
    // Each case pairs a step with a piece of the error it must give; a null error means the run
    // must succeed. PanelLose exists under the root but not under PanelHome, so the third case
    // shows that each part is sought below the one before it.
    struct Case {
        const char* step;
        const char* error;
    } cases[] = {
        {R"({"tap": "TEST ROOT/btnNowhere"})", "\"TEST ROOT\" has no descendant \"btnNowhere\""},
        {R"({"expect": {"active": "NO ROOT", "is": true}})", "root object \"NO ROOT\""},
        {R"({"dump": "TEST ROOT/PanelHome/PanelLose"})",
         "\"TEST ROOT/PanelHome\" has no descendant \"PanelLose\""},
        {R"({"expect": {"opacity": "TEST ROOT/txtTitle/x", "near": 1}})", "has no descendant \"x\""},
        {R"({"press": "TEST ROOT/PanelLose", "seconds": 1})",
         nullptr},  // found: a tap on a hidden panel is allowed
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.step);
        std::vector<Line> lines;
        // The extra frame step after the case would add a second line if the run went on past a
        // failure.
        int code = Run(std::string(R"({"steps": [)") + c.step + R"(, {"frames": 1}]})", lines);
        if (!c.error) {
            EXPECT_EQ(code, 0);
            continue;
        }
        EXPECT_EQ(code, 1);
        ASSERT_EQ(lines.size(), 1u) << "the run stops at the failed step";
        EXPECT_EQ(lines[0]["ok"], false);
        EXPECT_NE(lines[0].value("error", "").find(c.error), std::string::npos) << lines[0].dump();
    }
    std::vector<Line> lines;
    EXPECT_EQ(Run(R"({"steps": [{"expect": {"text": "TEST ROOT/PanelLose", "equals": "?"}}]})", lines), 1);
    EXPECT_TRUE(lines[0]["actual"].is_null()) << "an object without a text reads as none";
}

TEST_F(UiStepsTest, ATimedStepRunsItsStepAndSaysHowLongItTook) {
    std::vector<Line> lines;
    EXPECT_EQ(Run(R"({"steps": [{"timed": {"tap": "TEST ROOT/btnPlay"}}]})", lines), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GE(lines[0]["ms"].get<double>(), 0.0);
    EXPECT_EQ(clicks, 1) << "the timed step ran";
    lines.clear();
    EXPECT_EQ(
        Run(R"({"steps": [{"timed": {"expect": {"active": "TEST ROOT/PanelLose", "is": true}}}]})", lines), 1)
        << "a failed inner step fails the timed one";
    std::string error;
    // The step inside a timed one is checked while parsing, so an unknown name is refused without
    // running.
    EXPECT_FALSE(app::Scenario::Parse(R"({"steps": [{"timed": {"nope": 1}}]})", error));
    EXPECT_NE(error.find("unknown step \"nope\""), std::string::npos) << error;
}

TEST(UiStepsParse, MalformedUiStepsAreRejectedBeforeAnythingRuns) {
    // Covers wrong types, empty paths, missing or negative numbers, two actions in one step and a
    // point with a single coordinate.
    const char* steps[] = {
        R"({"tap": 3})",
        R"({"tap": ""})",
        R"({"press": "a/b"})",
        R"({"press": "a/b", "seconds": -1})",
        R"({"press": "a/b", "tap": "c", "seconds": 1})",
        R"({"drag": {"from": [1], "to": [2, 3], "seconds": 1}})",
        R"({"drag": {"from": [1, 2], "to": [2, 3]}})",
        R"({"expect": {"active": "a"}})",
        R"({"expect": {"text": "a", "equals": 3}})",
        R"({"expect": {"opacity": "a", "near": "high"}})",
        R"({"expect": {"opacity": "a", "near": 1, "within": -1}})",
    };
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        std::string error;
        // A valid step goes first, so the bad one has index 1 and the error must count steps from
        // zero.
        EXPECT_FALSE(app::Scenario::Parse(std::string(R"({"steps": [{"frames": 1}, )") + step + "]}", error));
        EXPECT_NE(error.find("step 1"), std::string::npos) << error;
    }
}
