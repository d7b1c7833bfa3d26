/*
 * Tests the narrator's panel, which shows a speech line by line on a strip that slides in from
 * above the screen, plays each line's voice and calls back when the last line has gone. Voices of
 * known length replace the game's own, so the waits can be placed on either side of each change.
 * The later tests reach the same panel through trigger volumes, with and without a camera that
 * turns to the speaker and holds the player still meanwhile.
 */
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/guidance/ShowSpeech.h"
#include "game/items/ChapterFixture.h"

namespace {
using Lines = std::vector<std::string>;

// The narrator's panel in a chapter, with voices of known lengths: "One" and "Two" last one
// second, "Long" two; any other line has no voice.
class SpeechTest : public ChapterTest {
  protected:
    SpeechTest() {
        auto config = engine::Resources::Load<AudioConfig>(AudioConfig::kResourceName);
        // Builds a mono clip of constant samples, whose length comes from the sample count: 2
        // seconds at 8000 a second is 16000 samples. The clip carries the text of its line, and
        // that is how a line finds its voice.
        auto voice = [](const std::string& name, float seconds) {
            const int rate = 8000;
            return AudioData{
                name, engine::AudioClip::Create(
                          name, std::vector<float>(static_cast<size_t>(seconds * rate), 0.1f), 1, rate)};
        };
        // Replaces the whole list, so any line not named here is silent.
        config->AudioSoundSpeechData = {voice("One", 1), voice("Two", 1), voice("Long", 2)};
        StartMapWithPlayer();
        ShowHud();
        panel = UIManager::ShowPanel<PanelTextSpeech>(0);
        D = panel->distanceMovePanelSpeech;
    }
    // The strip rests on screen at -D and is out of sight at D, so a larger value means higher up.
    float StripY() { return panel->rectPanelSpeech->anchoredPosition().y; }
    bool Voice(const char* line) { return AudioManager::IsPlaying(AudioManager::SoundSpeechSources(), line); }
    bool Shown() { return panel->gameObject()->activeSelf(); }

    PanelTextSpeech* panel = nullptr;
    float D = 0;
};
}  // namespace

TEST(SpeechLines, SlashesSplitALineAndEmptyPiecesStay) {
    // A text without a slash is one line, and a slash at the end adds an empty line after it.
    struct Case {
        const char* text;
        Lines lines;
    } cases[] = {
        {"a/b/c", {"a", "b", "c"}}, {"a//b", {"a", "", "b"}}, {"one line", {"one line"}}, {"a/", {"a", ""}}};
    for (const Case& c : cases) EXPECT_EQ(PanelTextSpeech::SplitLines(c.text), c.lines) << c.text;
}

TEST_F(SpeechTest, EachLineSlidesInWithItsVoiceAndTheLastSlidesOutWhenItsVoiceEnds) {
    ASSERT_GT(D, 0) << "half the strip's height, measured when the panel was made";
    int completed = 0;
    panel->ShowSpeech("One/Two", [&] { ++completed; });
    // Counts the lines of the speech in hand: 2 here, and 1 for a speech of a single line.
    EXPECT_EQ(panel->countHidePanel, 2);
    EXPECT_EQ(panel->Subtitle(), "One");
    Step();
    EXPECT_GT(StripY(), -D) << "coming down from above the screen";
    EXPECT_LT(StripY(), D);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(StripY(), -D) << "at rest inside the screen";
    EXPECT_TRUE(Voice("One")) << "the voice starts when the strip arrives";
    Seconds(0.8);  // one second after the first line started
    EXPECT_EQ(panel->Subtitle(), "Two");
    Seconds(0.3);
    EXPECT_TRUE(Voice("Two"));
    EXPECT_FLOAT_EQ(StripY(), -D);
    // This reaches about 2.15 seconds. Line Two came up at about 1 and its voice lasts one second,
    // but the voice began only when the strip arrived, so the last line must still be up.
    Seconds(0.8);
    EXPECT_EQ(completed, 0) << "the last line stays while its voice plays";
    EXPECT_TRUE(Shown());
    Seconds(0.4);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(StripY(), D) << "gone above the screen";
}

TEST_F(SpeechTest, LinesWithoutAVoiceFollowOnTheNextFrameAndTheLastLeavesAtOnce) {
    int completed = 0;
    panel->ShowSpeech(Lines{"silent one", "silent two"}, [&] { ++completed; });
    EXPECT_EQ(panel->Subtitle(), "silent one");
    Step();
    EXPECT_EQ(panel->Subtitle(), "silent two") << "no voice to wait for";
    // The two waits enclose the slide out: the callback must not have come after the first and
    // must have come after the second, so it marks the strip's leaving and not the end of the
    // text.
    Seconds(0.22);
    EXPECT_EQ(completed, 0) << "the slide out has begun";
    Seconds(0.22);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(SpeechTest, ANewSpeechCutsTheOneSpeakingItsVoiceAndItsEnding) {
    int first = 0, second = 0;
    panel->ShowSpeech("Long/One", [&] { ++first; });
    // Long lasts two seconds, so the new speech arrives while the old voice is certainly still
    // playing.
    Seconds(0.5);
    ASSERT_TRUE(Voice("Long"));
    panel->ShowSpeech("Two", [&] { ++second; });
    EXPECT_FALSE(Voice("Long")) << "the old voice stops at once";
    EXPECT_EQ(panel->Subtitle(), "Two");
    EXPECT_EQ(panel->countHidePanel, 1);
    // Time enough for Two's one second and its slides, so the new speech completes while the old
    // callback stays unused.
    Seconds(3);
    EXPECT_EQ(first, 0) << "a cut speech never completes";
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Voice("One")) << "its later lines never come";
}

TEST_F(SpeechTest, NoLinesLeaveTheSpeechOnScreenToFinish) {
    int first = 0, empty = 0;
    panel->ShowSpeech("One", [&] { ++first; });
    Seconds(0.1);
    panel->ShowSpeech(Lines{}, [&] { ++empty; });
    // An empty text counts as no lines here, although SplitLines keeps empty pieces inside a
    // longer text.
    panel->ShowSpeech(std::string(), [&] { ++empty; });
    EXPECT_EQ(panel->Subtitle(), "One");
    EXPECT_EQ(panel->countHidePanel, 1);
    Seconds(2);
    EXPECT_EQ(empty, 0) << "nothing said, nothing completed";
    EXPECT_EQ(first, 1) << "the speech was not cut";
    EXPECT_FALSE(Shown()) << "and its strip went away";
}

TEST_F(SpeechTest, ATriggerSpeaksOnceAndBringsOnWhatComesNext) {
    ShowSpeech* trigger = nullptr;
    engine::GameObject* next = nullptr;
    // The fixture already opened the panel, so it is closed first; otherwise finding it shown
    // would not prove that the trigger opened it.
    UIManager::HidePanel<PanelTextSpeech>();
    RT().Build([&] {
        next = engine::GameObject::Create("Next trigger");
        next->SetActive(false);
        trigger = content::kit::Volume<ShowSpeech>(
            nullptr,
            {.name = "Speech", .center = game->PlayerMovement()->transform()->position(), .size = {3, 3, 3}});
        // The player already stands inside the volume, so its lists are filled in the same build,
        // before any frame can fire it.
        trigger->lstSpeech = {"One", "Two"};
        trigger->lstObjNextShow = {next};
    });
    Seconds(0.3);
    EXPECT_FALSE(trigger->gameObject()->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(panel->Subtitle(), "One");
    EXPECT_TRUE(Voice("One"));
}

TEST_F(SpeechTest, ASpeakerCameraLooksWhileTheLinesPlayAndGivesTheViewBack) {
    ShowSpeech* trigger = nullptr;
    engine::GameObject* cam = nullptr;
    RT().Build([&] {
        cam = engine::GameObject::Create("Speaker camera");
        cam->SetActive(false);
        trigger = content::kit::Volume<ShowSpeech>(
            nullptr,
            {.name = "Speech", .center = game->PlayerMovement()->transform()->position(), .size = {3, 3, 3}});
        // In this mode the trigger goes through a fixed order: the camera comes on and movement
        // stops, the line plays, the camera goes off, and then movement returns. The checks follow
        // it at about 0.2, 0.8, 2.4 and 3 seconds.
        trigger->stateBox = ShowSpeech::StateBox::RotateCamAndSpeech;
        trigger->camLookSpeech = cam;
        trigger->lstSpeech = {"One"};
    });
    Seconds(0.2);
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_FALSE(game->PlayerMovement()->canMove) << "the player waits while the camera turns";
    Seconds(0.6);
    EXPECT_EQ(panel->Subtitle(), "One");
    Seconds(1.6);
    EXPECT_FALSE(cam->activeSelf());
    Seconds(0.6);
    EXPECT_TRUE(game->PlayerMovement()->canMove);
}

TEST_F(SpeechTest, ASpeakerCameraWithNoLinesGivesTheViewStraightBack) {
    UIManager::HidePanel<PanelTextSpeech>();
    ShowSpeech* trigger = nullptr;
    engine::GameObject* cam = nullptr;
    RT().Build([&] {
        cam = engine::GameObject::Create("Speaker camera");
        cam->SetActive(false);
        trigger = content::kit::Volume<ShowSpeech>(
            nullptr,
            {.name = "Speech", .center = game->PlayerMovement()->transform()->position(), .size = {3, 3, 3}});
        trigger->stateBox = ShowSpeech::StateBox::RotateCamAndSpeech;
        // The line list is left empty on purpose. No speech means no ending to wait for, so the
        // trigger must give back the view and the movement by itself.
        trigger->camLookSpeech = cam;
    });
    Seconds(0.2);
    EXPECT_TRUE(cam->activeSelf());
    // By 1.6 seconds in all the camera is off and the player can move, sooner than with a line to
    // speak.
    Seconds(1.4);
    EXPECT_FALSE(cam->activeSelf()) << "no speech to wait for";
    EXPECT_TRUE(game->PlayerMovement()->canMove) << "the player is not left frozen";
    EXPECT_FALSE(Shown()) << "no empty strip";
}
