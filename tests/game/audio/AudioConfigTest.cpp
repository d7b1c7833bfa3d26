/*
 * Checks the audio configuration that the content code registers against the names, channels and
 * lengths expected of it. The fixture registers the content and loads the configuration by its
 * resource name, and the tests then look entries up in its music and sound lists. Adding, renaming
 * or removing an entry in either list means changing the name tables here too, because the list
 * sizes are compared as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "content/audio/AudioContent.h"
#include "engine/scene/Resources.h"
#include "game/audio/AudioConfig.h"

namespace {
// Returns the first entry with exactly this name, or null. The pointer leads into the list itself,
// so it holds only while the list is not resized.
AudioData* Find(std::vector<AudioData>& list, const std::string& name) {
    for (AudioData& d : list)
        if (d.name == name) return &d;
    return nullptr;
}

class AudioConfigTest : public EngineTest {
  protected:
    AudioConfigTest() {
        // Registration comes first so that the load by name has something to find.
        content::RegisterAudioContent();
        config = engine::Resources::Load<AudioConfig>(AudioConfig::kResourceName);
    }
    std::shared_ptr<AudioConfig> config;
};
}  // namespace

// Every name the game passes, on its channel, with a clip: music loops under the screens,
// effects play once.
TEST_F(AudioConfigTest, EveryNameTheGamePlaysHasAClipOnItsChannel) {
    // A failed ASSERT leaves the test at once, so the lines below never read through a null
    // pointer.
    ASSERT_NE(config, nullptr);
    const char* music[] = {"BGMenu", "BGIngame", "BGChase", "BGLose", "BGWin"};
    const char* sounds[] = {"ClickButton", "Footstep", "PlayerJump", "PickUpItems", "ReleaseItems", "Wrong",
                            "Correct", "OpenDoor", "RotateDoorKnob", "Windy", "CloseDoorFlash", "OpenChest",
                            "PullDrawer", "Button3D", "TurnOnTheLight", "Notification", "Lever", "TVNoise",
                            "CountDown321", "CountDown54321", "Red", "Pink", "Green", "Blue", "White",
                            "TicTac10s", "PickBallClawMachine", "ItemEnlarge", "OpenPokemonBall", "OpenSafe",
                            "ShootGunCannonFodder", "CannonFodderStar", "CannonFodderBomb", "ShootBasketball",
                            "BallHitWall", "BallIntoBasket", "SmashPaper", "PickCubeWeight",
                            "ReleaseCubeWeight", "PointDownPiece", "PointUpPiece", "RotatePipeWater",
                            "RotMannequin", "GotPunchedPlayer", "VesperJumpscare", "VesperRun",
                            // Each monster's voice.
                            "VesperGrowl", "VesperSteps", "VesperScream", "QuillonGrowl", "QuillonSteps",
                            "QuillonScream", "FerrowGrowl", "FerrowSteps", "FerrowScream"};
    for (const char* name : music) {
        SCOPED_TRACE(name);
        AudioData* d = Find(config->AudioMusicData, name);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->Clip(), nullptr);
        EXPECT_TRUE(d->isLoop);
        EXPECT_GE(d->Clip()->length(), 8.0f) << "a bed long enough not to be heard repeating at once";
        // A music name must not turn up among the effects as well, so each name belongs to one
        // channel.
        EXPECT_EQ(Find(config->AudioSoundData, name), nullptr);
    }
    for (const char* name : sounds) {
        SCOPED_TRACE(name);
        AudioData* d = Find(config->AudioSoundData, name);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->Clip(), nullptr);
        EXPECT_FALSE(d->isLoop);
        // The lower bound catches a clip that exists but holds next to no sound.
        EXPECT_GT(d->Clip()->length(), 0.05f);
    }
    // Each name above was found, so equal sizes also rule out a second entry under the same name,
    // which Find would pass over.
    EXPECT_EQ(config->AudioMusicData.size(), std::size(music)) << "no stray music names";
    EXPECT_EQ(config->AudioSoundData.size(), std::size(sounds)) << "no stray sound names";
}

// Clips whose name says how long they last.
TEST_F(AudioConfigTest, TimedSoundsLastWhatTheirNamesSay) {
    struct Case {
        const char* name;
        float seconds;
    } cases[] = {{"CountDown321", 3}, {"CountDown54321", 5}, {"TicTac10s", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioData* d = Find(config->AudioSoundData, c.name);
        // Both the entry and its clip are needed before the length can be read, and the trace
        // tells which name lacked one.
        ASSERT_TRUE(d && d->Clip());
        // The tolerance of a hundredth of a second allows for rounding to whole samples, while a
        // countdown that drifts from its name still fails.
        EXPECT_NEAR(d->Clip()->length(), c.seconds, 0.01f);
    }
    EXPECT_LT(Find(config->AudioSoundData, "ClickButton")->Clip()->length(), 0.3f) << "a click, not a clunk";
}
