/*
 * Starts each built chapter in a headless session and reads the guidance data off its scene,
 * without walking the player through it. Speech components, item lists, hint volumes and the
 * tutorial feed two sets, the lines spoken and the hints switched on. Those sets are then held
 * against the planned lines and the map's own list of hints. The map's list has to come last,
 * because the set of switched-on hints is complete only once the other loops have run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ChapterSession.h"
#include "app/Session.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/guidance/BoxActiveTutorial.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/guidance/ShowSpeech.h"
#include "game/guidance/ShowSpeechAfterKey.h"
#include "game/guidance/ShowSuggest.h"
#include "game/items/Items.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"
#include "game/minigames/SmashPaper/SmashPaper.h"
#include "game/ui/UIManager.h"

using Json = app::Scenario::Json;

namespace {
// What a chapter's guidance is made of, gathered from its scene, inactive parts included.
struct Guidance {
    std::vector<ShowSpeech*> speeches;
    std::vector<ShowSuggest*> hintVolumes;
    std::vector<Items*> items;
    bool replaysTheDoorHint = false;
};

// Walks the active scene's root objects and gathers the components of type T below them. The
// pointers belong to the scene, so they must not be kept past the chapter they were taken from.
template <class T>
std::vector<T*> InScene() {
    std::vector<T*> out;
    // The `true` takes in inactive objects as well; much of a chapter's guidance may still be
    // switched off at the start.
    for (const auto& root : engine::SceneManager::GetActiveScene()->roots())
        for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
    return out;
}

// The narrator's lines each chapter speaks, as the chapters' plan gives them.
const std::map<int, std::vector<std::string>> kChapterLines = {
    {1, {Preconsts::Speech1Welcome, Preconsts::Speech2There, Preconsts::Speech3Wow, Preconsts::Speech4Find}},
    {2,
     {Preconsts::Speech38Hahaha, Preconsts::Speech39You, Preconsts::Speech40Walk, Preconsts::Speech41Come,
      Preconsts::Speech42I}},
    {3, {Preconsts::Speech8It, Preconsts::Speech9Exciting}},
    {4,
     {Preconsts::Speech21The, Preconsts::Speech22These, Preconsts::Speech23Find, Preconsts::Speech24Just,
      Preconsts::Speech25Do, Preconsts::Speech26Use, Preconsts::Speech27It, Preconsts::Speech28The,
      Preconsts::Speech36These, Preconsts::Speech37Please, Preconsts::Speech45Hey, Preconsts::Speech46Go}},
    {5,
     {Preconsts::Speech5These, Preconsts::Speech6Can, Preconsts::Speech7Good, Preconsts::Speech10Pay,
      Preconsts::Speech17The}},
    {7,
     {Preconsts::Speech34I, Preconsts::Speech35Let, Preconsts::Speech43You, Preconsts::Speech44The,
      Preconsts::Speech49Hello, Preconsts::Speech50You, Preconsts::Speech51But, Preconsts::Speech52With,
      Preconsts::Speech53Come, Preconsts::Speech54Even, Preconsts::Speech55Let}},
};

}  // namespace

// Every chapter's narrator lines are voiced, every hint it names is one the hint window can
// show, every hint its map can reward is switched on somewhere in it, and a speaker camera is
// a real view.
TEST(ChapterGuidanceTest, EveryChaptersLinesAndHintsAreOnesTheGameHas) {
    // Counted outside the lambda because no single chapter has to have a speaker camera; only the
    // sum over the whole walk is checked.
    int speakerCameras = 0;
    ChapterSession chapters("chapter-guidance");
    chapters.ForEachChapter([&](int chapter) {
        PanelSuggestIngame* panel = UIManager::Panel<PanelSuggestIngame>();
        // A failed ASSERT returns from this lambda only. ForEachChapter then sees the fatal
        // failure and ends the walk, while a failed EXPECT lets the remaining checks and chapters
        // run.
        ASSERT_NE(panel, nullptr);
        std::set<std::string> known;
        for (const SuggestIngame& hint : panel->lstSuggestIngame)
            known.insert(hint.SuggestedDisplayPreparation);
        // Repeated names collapse in the set, so a panel that lists one hint twice in place of
        // another comes out one short and fails here.
        ASSERT_EQ(known.size(), std::size(Preconsts::SuggestNames));

        std::set<std::string> spoken, switchedOn;
        for (ShowSpeech* speech : InScene<ShowSpeech>()) {
            EXPECT_FALSE(speech->lstSpeech.empty()) << speech->gameObject()->name;
            for (const std::string& line : speech->lstSpeech) {
                // The clip must last longer than 0.5, not merely longer than zero, so a line with
                // a token stub of a sound fails too.
                EXPECT_GT(AudioManager::GetTimeSoundSpeechClip(line), 0.5f)
                    << "no voice for \"" << line << "\"";
                // Inserted even when the voice check failed, so a silent line is reported once and
                // not again as absent from the chapter's plan.
                spoken.insert(line);
            }
            // The skip comes after the loop over the lines, so speeches in other states still have
            // their lines checked and counted; only the camera checks are left out for them.
            if (speech->stateBox != ShowSpeech::StateBox::RotateCamAndSpeech) continue;
            ++speakerCameras;
            // Must be an ASSERT, since the next two checks go through this reference.
            ASSERT_TRUE(speech->camLookSpeech) << speech->gameObject()->name;
            EXPECT_NE(speech->camLookSpeech->GetComponent<engine::VirtualCamera>(), nullptr);
            EXPECT_FALSE(speech->camLookSpeech->activeSelf()) << "the view waits for its line";
        }
        for (ShowSpeechAfterKey* praise : InScene<ShowSpeechAfterKey>()) {
            EXPECT_NE(praise->spriteKey, nullptr) << praise->gameObject()->name;
            for (const std::string& line : praise->lstSpeech) {
                EXPECT_GT(AudioManager::GetTimeSoundSpeechClip(line), 0.5f)
                    << "no voice for \"" << line << "\"";
                spoken.insert(line);
            }
        }
        // The water pipes speak when they are won, and the claw machine's win puts the magic
        // door's hint on.
        if (!InScene<RepairWaterSystem>().empty()) spoken.insert(Preconsts::Speech7Good);
        if (!InScene<ClawMachine>().empty()) switchedOn.insert(Preconsts::SuggestFindTheMagicDoor);
        // The paper duel's monster congratulates a winner and points the way on.
        if (!InScene<SmashPaper>().empty()) spoken.insert({Preconsts::Speech54Even, Preconsts::Speech55Let});
        // Chapters not built yet are not walked; each one built is held to its plan.
        if (auto expected = kChapterLines.find(chapter); expected != kChapterLines.end()) {
            // The comparison runs one way: a planned line that nobody speaks fails, an extra
            // spoken line passes. A number without an entry in the table, such as 6, has no lines
            // demanded of it.
            for (const std::string& line : expected->second) EXPECT_TRUE(spoken.count(line)) << line;
        }

        for (ShowSuggest* volume : InScene<ShowSuggest>()) {
            EXPECT_TRUE(known.count(volume->nameSuggest)) << volume->nameSuggest;
            // A volume with the flag off puts its hint away, so its name must be known but does
            // not count as switched on.
            if (volume->stateSuggest) switchedOn.insert(volume->nameSuggest);
        }
        for (Items* item : InScene<Items>()) {
            for (const std::string& name : item->lstSuggestDisplay) {
                EXPECT_TRUE(known.count(name)) << name;
                switchedOn.insert(name);
            }
            // Hidden names are checked for spelling only. Adding them to the switched-on set would
            // let a hint that is only ever put away pass the map check below.
            for (const std::string& name : item->lstSuggestHide) EXPECT_TRUE(known.count(name)) << name;
        }
        // The first chapter's tutorial, or its replay volume, puts the key-door hint on.
        for (BoxActiveTutorial* box : InScene<BoxActiveTutorial>())
            if (box->typeTutorial == BoxActiveTutorial::TypeTutorial::SpeechAndShowSuggest)
                switchedOn.insert(Preconsts::SuggestFindTheKeyThatMatchesTheDoor);
        MapController* map = GameController::Instance()->MapController();
        ASSERT_NE(map, nullptr);
        for (const SuggestInMap& link : map->lstSuggestInMap) {
            EXPECT_TRUE(known.count(link.SuggestedDisplayPreparation)) << link.SuggestedDisplayPreparation;
            // Being known is not enough: a hint named only by a hiding volume passes the check
            // above and fails here, since the map would be rewarding a hint that nothing turns on.
            EXPECT_TRUE(switchedOn.count(link.SuggestedDisplayPreparation))
                << "nothing in the chapter puts \"" << link.SuggestedDisplayPreparation << "\" on";
        }
    });
    // Also keeps the camera checks from passing emptily: if no speech used that state, the loop
    // above would have skipped them all.
    EXPECT_GT(speakerCameras, 0) << "the narrator turns the player's eyes somewhere";
}
