/*
 * Plays the second chapter in a headless session and checks that a row of lamps lights one at a
 * time. The fixture writes a save, starts the session on it and waits for the chapter. The test
 * then has a Pilot play the chapter's stored solution in three legs, split around the jump, and
 * counts the active lamps between them. The legs must run in order, as each one carries on from
 * where the last left the player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ShiverProcess.h"
#include "app/Pilot.h"
#include "app/Session.h"
#include "content/items/FurnitureTemplates.h"
#include "content/kit/MapSolution.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/items/TurnOnTheLight.h"

using content::kit::MapSolution;

namespace {
// The game as the app runs it, saved at the start of chapter 2 past the tutorial.
class ChapterFurnitureTest : public ::testing::Test {
  protected:
    ChapterFurnitureTest() : dir("furniture") {
        engine::Log::SetEcho(false);
        engine::Preferences::Open((dir.path / "data").string());
        engine::Preferences::SetString("player_data", R"({"Tutorials":true,"SensitivityCam":0.5})");
        engine::Preferences::SetString(
            "gameplay_data", R"({"Level":2,"Music":true,"Sound":true,"CountRewardsUnlockMap":[0,1]})");
        engine::Preferences::Close();
        app::Options options;
        options.headless = true;
        options.dataDir = (dir.path / "data").string();
        session = std::make_unique<app::Session>(options, false);
        std::string error;
        // A constructor can't use ASSERT, so a failed wait is recorded here and the test body
        // still runs.
        EXPECT_TRUE(app::Pilot(*session).WaitForChapter(30, error)) << error;
    }

    // Declared before the session so that it is destroyed after it: members go in reverse order.
    ScratchDir dir;
    std::unique_ptr<app::Session> session;
};
}  // namespace

TEST_F(ChapterFurnitureTest, TheWayOutOfTheSecondChapterLightsUpLampByLampOnceThePlayerLandsPastTheGap) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Map2");
    engine::GameObject* trigger =
        engine::ObjectPath::Find(std::string("Map2/") + content::items::kLampRowPrefix + " Exit/Trigger");
    ASSERT_NE(trigger, nullptr);
    TurnOnTheLight* row = trigger->GetComponent<TurnOnTheLight>();
    auto lit = [row] {
        return std::count_if(row->lstLight.begin(), row->lstLight.end(),
                             [](const engine::Ref<engine::GameObject>& l) { return l->activeSelf(); });
    };
    auto solution = engine::Resources::Load<MapSolution>(content::kit::SolutionName("Map2"));
    ASSERT_TRUE(solution);
    // Waypoints up to the gap's edge, then the jump and the walk to the stairs.
    const size_t jump = 9;
    // The index is fixed by hand, so this stops the test if the solution's waypoints have shifted
    // and the split no longer falls on the jump.
    ASSERT_TRUE(solution->waypoints[jump].jump);
    app::Pilot pilot(*session);
    app::Pilot::Result r = pilot.Play(*solution, 0, jump);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(lit(), 0) << "dark until the player is past the gap";
    r = pilot.Play(*solution, jump, jump + 2);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_GE(lit(), 1);
    EXPECT_LT(lit(), static_cast<long>(row->lstLight.size())) << "one after another, not all at once";
    // One step for each lamp in the row, which is more than enough as at least one is already lit.
    session->Advance(TurnOnTheLight::kStep * static_cast<double>(row->lstLight.size()));
    EXPECT_EQ(lit(), static_cast<long>(row->lstLight.size()));
    EXPECT_FALSE(row->boxCollider->enabled());
    r = pilot.Play(*solution, jump + 2);
    ASSERT_TRUE(r.ok) << r.error;
}
