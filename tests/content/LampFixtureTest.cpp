#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "content/Content.h"
#include "content/kit/Scale.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

using namespace engine;

// A lamp over a floor hangs clear of the head of a player standing or riding there, and the
// glow beyond an exit door has no lamp hung in it; lamps down in a pit light the drop from
// below the floors and are not in anyone's way.
TEST_F(EngineTest, EveryLampOverTheFloorsHangsAboveAPlayersHead) {
    content::RegisterAll();
    for (int i = 1; i <= content::kChapterCount; ++i) {
        const std::string map = "Map" + std::to_string(i);
        SceneManager::LoadScene(map);
        Frames(1);
        GameObject* root = FindGameObject(map);
        ASSERT_NE(root, nullptr) << map;
        int lamps = 0;
        for (Transform* t : root->GetComponentsInChildren<Transform>(true)) {
            if (t->gameObject()->name.rfind("Fixture ", 0) != 0) continue;
            ++lamps;
            float y = t->position().y;
            if (y < 0) continue;
            EXPECT_GT(y, content::kit::kPlayerHeight + 1) << map << ": " << t->gameObject()->name;
        }
        EXPECT_GT(lamps, 0) << map << " has its lamps' fixtures";
    }
}
