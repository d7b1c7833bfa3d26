#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ChapterSession.h"
#include "app/Pilot.h"
#include "content/kit/MapSolution.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/guidance/ShowSuggest.h"
#include "game/items/Items.h"
#include "game/kernel/Preconsts.h"
#include "game/ui/UIManager.h"

namespace {
template <class T>
std::vector<T*> InScene() {
    std::vector<T*> out;
    for (const auto& root : engine::SceneManager::GetActiveScene()->roots())
        for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
    return out;
}

// The two hints the mini-games' own steps put on again after every round: no puzzle ends them.
bool KeyHint(const std::string& name) {
    return name == Preconsts::SuggestFindTheKeyThatMatchesTheDoor ||
           name == Preconsts::SuggestFindTheMagicDoor;
}

std::set<std::string> Relevant() {
    std::set<std::string> on;
    for (const SuggestIngame& hint : UIManager::Panel<PanelSuggestIngame>()->lstSuggestIngame)
        if (hint.CanShow && !KeyHint(hint.SuggestedDisplayPreparation))
            on.insert(hint.SuggestedDisplayPreparation);
    return on;
}
}  // namespace

// Every hint a chapter puts on is put off again by what solves its puzzle (an item using it
// to the end, or a volume past it): after the chapter's way through, up to its exit door, no
// puzzle's hint is still relevant, so the hint window can no longer offer (or sell) it.
TEST(ChapterHintsTest, APuzzlesHintIsNoLongerRelevantOnceThePuzzleIsSolved) {
    SKIP_UNDER_SANITIZERS();
    ChapterSession chapters("chapter-hints");
    chapters.ForEachChapter([&](int) {
        std::set<std::string> switchedOn, ended;
        for (ShowSuggest* volume : InScene<ShowSuggest>())
            (volume->stateSuggest ? switchedOn : ended).insert(volume->nameSuggest);
        for (Items* item : InScene<Items>()) {
            switchedOn.insert(item->lstSuggestDisplay.begin(), item->lstSuggestDisplay.end());
            ended.insert(item->lstSuggestHide.begin(), item->lstSuggestHide.end());
        }
        for (const std::string& name : switchedOn) {
            if (KeyHint(name)) continue;
            EXPECT_TRUE(ended.count(name)) << "nothing in the chapter ends \"" << name << "\"";
        }

        const std::string map = engine::SceneManager::GetActiveScene()->name();
        auto solution = engine::Resources::Load<content::kit::MapSolution>(content::kit::SolutionName(map));
        ASSERT_TRUE(solution);
        ASSERT_FALSE(solution->waypoints.empty());
        const size_t beforeExit = solution->waypoints.size() - 1;
        app::Pilot pilot(*chapters.session);
        const app::Pilot::Result played = pilot.Play(*solution, 0, beforeExit);
        ASSERT_TRUE(played.ok) << "step " << played.step + 1 << ": " << played.error;
        for (const std::string& name : Relevant())
            ADD_FAILURE() << "\"" << name << "\" is still relevant with every puzzle of " << map << " solved";
    });
}
