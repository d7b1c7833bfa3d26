/*
 * Tests the player's guide arrow through the player controller, which gives it a target with
 * SetTransArrowTutorial and puts it away with EndArrowTutorial. The results are read back from the
 * arrow itself: its measured length, its scale, its direction and its texture tiling. The fixture
 * starts chapter 1 with the tutorial still running and the player's own movement off, so distances
 * change where a test moves something.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/flow/FlowFixture.h"
#include "game/player/ArrowTutorial.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// The player's guide arrow in a first game, with a marker to point at.
class ArrowTutorialTest : public FlowTest {
  protected:
    ArrowTutorialTest() {
        manager->SetTutorials(false);
        StartChapter(1);
        Movement()->SetCanMovePlayer(false);
        arrow = game->PlayerController()->arrowTutorial.get();
        marker = engine::GameObject::Create("Marker");
    }
    bool ArrowUp() const { return arrow->gameObject()->activeInHierarchy(); }
    // The way the strip runs: its local +z in the world.
    Vector3 Pointing() const { return arrow->transform()->TransformDirection(Vector3::forward()); }

    ArrowTutorial* arrow = nullptr;
    engine::GameObject* marker = nullptr;
};
}  // namespace

TEST_F(ArrowTutorialTest, TheArrowStretchesToItsTargetWithItsTextureRepeatingAlongIt) {
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(ArrowUp()) << "hidden until the tutorial points it somewhere";
    struct Case {
        Vector3 offset;  // from the arrow
        float perUnit, depthRate;
    } cases[] = {{{0, 0, 4}, 1, 1}, {{-6, 0, 8}, 1, 1}, {{3, 0, -4}, 2, 0.5f}};
    // The sizes follow from the offset's length. For (3, 0, -4) the length is 5, so a rate of 0.5
    // gives a local z scale of 2.5, and 2 repeats per unit give a tiling of 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.z);
        // Both factors are set before the target, because the checks below run with no frame in
        // between.
        arrow->offset = c.perUnit;
        arrow->rateSacle = c.depthRate;
        marker->transform()->SetPosition(arrow->transform()->position() + c.offset);
        game->PlayerController()->SetTransArrowTutorial(marker->transform());
        EXPECT_TRUE(ArrowUp());
        const float length = c.offset.magnitude();
        EXPECT_NEAR(arrow->valueScale, length, 1e-4f);
        EXPECT_NEAR(arrow->transform()->localScale().z, length * c.depthRate, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(Pointing(), c.offset.normalized()), 1, 1e-4f);
        const Vector2 tiling = arrow->meshArrow->material->mainTextureScale;
        EXPECT_NEAR(tiling.x, length * c.perUnit, 1e-4f);
        EXPECT_FLOAT_EQ(tiling.y, 1);
    }
}

TEST_F(ArrowTutorialTest, TheArrowKeepsPointingAsThePlayerMoves) {
    marker->transform()->SetPosition(arrow->transform()->position() + Vector3(0, 0, 10));
    game->PlayerController()->SetTransArrowTutorial(marker->transform());
    // The arrow travels with the player, so the marker that was 10 ahead is now at (-10, 0, 10)
    // from it, a distance of sqrt(200), about 14.14.
    Player()->SetPosition(Player()->position() + Vector3(10, 0, 0));
    Frames(1);
    EXPECT_NEAR(arrow->valueScale, std::sqrt(200.0f), 1e-3f);
    EXPECT_NEAR(Vector3::Dot(Pointing(), Vector3(-1, 0, 1).normalized()), 1, 1e-4f);
}

TEST_F(ArrowTutorialTest, FinishingHidesTheArrowAndItsTargetAndOnlyWhileTheTutorialRuns) {
    struct Case {
        bool tutorialDone;
        bool arrowAfter, markerAfter;
    } cases[] = {{false, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorialDone ? "tutorial done" : "tutorial running");
        // Switched off first, so that finding it active afterwards proves that setting the target
        // turned it on.
        marker->SetActive(false);
        game->PlayerController()->SetTransArrowTutorial(marker->transform());
        EXPECT_TRUE(marker->activeSelf()) << "the target is shown with the arrow";
        manager->SetTutorials(c.tutorialDone);
        game->PlayerController()->EndArrowTutorial();
        EXPECT_EQ(ArrowUp(), c.arrowAfter);
        EXPECT_EQ(marker->activeSelf(), c.markerAfter);
    }
}

TEST_F(ArrowTutorialTest, AnArrowPutAwayForgetsItsNextTargetButPointsAgainWhenItComesBack) {
    marker->transform()->SetPosition(arrow->transform()->position() + Vector3(0, 0, 5));
    game->PlayerController()->SetTransArrowTutorial(marker->transform());
    Player()->gameObject()->SetActive(false);
    EXPECT_FALSE(arrow->stepTutorials);
    // Moved while the arrow is away: a length of 8 can then come only from a new measurement, as
    // the old one was 5.
    marker->transform()->SetPosition(arrow->transform()->position() + Vector3(0, 0, 8));
    Player()->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_NEAR(arrow->valueScale, 8, 1e-3f) << "the loop runs again for its target";
}
