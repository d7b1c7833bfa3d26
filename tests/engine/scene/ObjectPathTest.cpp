/*
 * Builds one small object tree and resolves a table of slash-separated paths against it, checking
 * the object found or the words in the error.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

TEST(ObjectPath, EachNameIsFoundBelowTheLastBreadthFirstAndFailuresSayWhere) {
    Runtime runtime;
    auto* root = GameObject::Create("UI ROOT");
    auto* panels = GameObject::Create("Panels", root->transform());
    auto* home = GameObject::Create("PanelHome", panels->transform());
    auto* deepPlay = GameObject::Create("btnPlay", home->transform());
    auto* lose = GameObject::Create("PanelLose", root->transform());
    auto* shallowPlay = GameObject::Create("btnPlay", lose->transform());
    lose->SetActive(false);
    // Marked persistent, yet it must still be found as a root by its bare name.
    auto* kept = GameObject::Create("Player");
    DontDestroyOnLoad(kept);
    struct Case {
        const char* path;
        GameObject* found;
        std::vector<std::string> mentions;
    } cases[] = {
        {"UI ROOT", root, {}},
        {"UI ROOT/PanelHome", home, {}},
        {"UI ROOT/btnPlay", shallowPlay, {}},  // two levels down beats three, inactive or not
        {"UI ROOT/PanelHome/btnPlay", deepPlay, {}},
        {"Player", kept, {}},
        {"PanelHome", nullptr, {"PanelHome"}},  // not a root
        {"UI ROOT/PanelHome/btnNope", nullptr, {"UI ROOT/PanelHome", "btnNope"}},
        {"UI ROOT//btnPlay", nullptr, {"empty"}},
        {"", nullptr, {"empty"}},
        {"UI ROOT/", nullptr, {"empty"}},
    };
    // A result holds either an object or an error text, not both. For "UI ROOT/PanelHome/btnNope"
    // the error must name the part that was reached as well as the missing name. An empty name
    // fails even at the end, so "UI ROOT/" does not fall back to the root.
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = ObjectPath::Resolve(c.path);
        EXPECT_EQ(r.object, c.found);
        EXPECT_EQ(r.error.empty(), c.found != nullptr);
        for (auto& m : c.mentions) EXPECT_NE(r.error.find(m), std::string::npos) << r.error;
    }
}
