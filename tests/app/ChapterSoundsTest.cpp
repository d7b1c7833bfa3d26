/*
 * Follows the looping sounds of each chapter's map through play, pause, resume and a resume with
 * the sound switched off, by tapping the real buttons. The sources are gathered once per chapter
 * and counted again after each stage, so the same set is compared throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChapterSession.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {
// The map's own looping sources (the music and effects of the audio manager, which live on
// across scenes, follow their own switches).
std::vector<engine::AudioSource*> MapLoops() {
    std::vector<engine::AudioSource*> out;
    engine::Scene* map = engine::SceneManager::GetActiveScene();
    // Comparing scenes leaves out sources that live outside the active map, and one-shot sounds
    // are dropped because they may end by themselves between two counts.
    for (auto* s : engine::FindObjectsOfType<engine::AudioSource>())
        if (s->loop && s->gameObject()->scene() == map) out.push_back(s);
    return out;
}
int Playing(const std::vector<engine::AudioSource*>& sources) {
    int n = 0;
    for (auto* s : sources) n += s->isPlaying() ? 1 : 0;
    return n;
}
}  // namespace

TEST(ChapterSoundsTest, EveryLoopingSoundOfEveryChapterHoldsUnderThePauseScreenAndWithSoundOff) {
    ChapterSession chapters("chapter-sounds");
    auto Play = [&](const std::string& steps) { return chapters.Play(steps); };
    chapters.ForEachChapter([&](int) {
        ASSERT_TRUE(Play(R"({"advance": 1})"));
        const auto loops = MapLoops();
        // At least one loop must be heard first, or the count of 0 under the pause screen would
        // prove nothing.
        ASSERT_GT(Playing(loops), 0) << "a chapter has its ambient sound";
        ASSERT_TRUE(Play(R"({"tap": "UI ROOT/PanelGamePlay/btnPauseGame"}, {"advance": 0.5})"));
        EXPECT_EQ(Playing(loops), 0) << "under the pause screen";
        ASSERT_TRUE(Play(R"(
            {"tap": "UI ROOT/PanelPauseGame/btnContinue"},
            {"until": {"active": "UI ROOT/PanelPauseGame", "is": false}, "seconds": 2},
            {"advance": 0.5})"));
        // Stricter than the check before the pause: the whole set has to be playing now, not just
        // one of it.
        EXPECT_EQ(Playing(loops), static_cast<int>(loops.size())) << "back in play";
        ASSERT_TRUE(Play(R"(
            {"tap": "UI ROOT/PanelGamePlay/btnPauseGame"},
            {"advance": 0.5},
            {"tap": "UI ROOT/PanelPauseGame/btnSound"},
            {"tap": "UI ROOT/PanelPauseGame/btnContinue"},
            {"until": {"active": "UI ROOT/PanelPauseGame", "is": false}, "seconds": 2},
            {"advance": 0.5})"));
        // The sound switch stays off when the chapter ends, but the next chapter starts on a new
        // data folder and so does not inherit it.
        EXPECT_EQ(Playing(loops), 0) << "with the sound off";
    });
}
