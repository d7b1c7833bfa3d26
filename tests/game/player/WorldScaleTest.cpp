#include <gtest/gtest.h>

#include <algorithm>

#include "content/items/ItemTemplates.h"
#include "content/kit/MapKit.h"
#include "content/kit/Scale.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Objects.h"
#include "game/flow/FlowFixture.h"
#include "game/flow/MapController.h"
#include "game/items/Door.h"

using engine::Vector3;
namespace kit = content::kit;

// The world is built at a person's scale: a unit is 0.375 m, the player 1.80 m tall with the
// eyes at 1.65 m, a door 2.25 m high, a stair's step 19 cm.
namespace {
class WorldScaleTest : public FlowTest {
  protected:
    WorldScaleTest() { StartChapter(1); }
    engine::Transform* MapRoot() const { return game->MapController()->transform(); }
    void Face(float yaw) { Look()->SetRotCamPlayer({0, yaw}, engine::Quaternion::Euler(0, yaw, 0)); }
    void Settle() {
        for (int i = 0; i < 60 && !Movement()->isGrounded; ++i) Frames(1);
        Frames(2);
        ASSERT_TRUE(Movement()->isGrounded);
    }
    // The height of the floor under the player's feet.
    float FeetY() const { return Player()->position().y - kit::kPlayerHeight / 2; }
};
}  // namespace

TEST_F(WorldScaleTest, TheEyesADoorAndAStepMeasureAsAPersonsInUnits) {
    Settle();
    const float feet = Player()->position().y - Player()->GetComponent<engine::CapsuleCollider>()->height / 2;
    EXPECT_NEAR(Player()->GetComponent<engine::CapsuleCollider>()->height, 4.8f, 1e-4f);
    EXPECT_NEAR(Look()->camTarget->transform()->position().y - feet, 4.4f, 1e-4f) << "eye height";
    EXPECT_NEAR(4.4f * kit::kMetresPerUnit, 1.65f, 0.01f);

    Door* door = nullptr;
    door = content::items::PlaceDoor(MapRoot(), {.name = "ScaleDoor", .position = {10, 0, 10}});
    const auto* leaf = door->GetComponent<engine::BoxCollider>();
    EXPECT_NEAR(leaf->size.y, 6, 1e-4f) << "a door's height";
    EXPECT_NEAR(leaf->size.y * kit::kMetresPerUnit, 2.25f, 0.01f);

    engine::GameObject* flight =
        kit::Stairs(MapRoot(), {.name = "ScaleStairs", .foot = {-10, 0, -4}, .width = 6, .steps = 8});
    const auto* first = flight->transform()->GetChild(0)->GetComponent<engine::BoxCollider>();
    const auto* second = flight->transform()->GetChild(1)->GetComponent<engine::BoxCollider>();
    EXPECT_NEAR(first->size.y, 0.5f, 1e-4f) << "a step's rise";
    EXPECT_NEAR(second->size.y - first->size.y, 0.5f, 1e-4f);
    EXPECT_NEAR(first->size.z, 0.8f, 1e-4f) << "a step's run";

    // The flight, with a landing at its top, is walked up without a jump.
    kit::Block(MapRoot(), {.name = "Landing", .center = {-10, 2, -4 + 6.4f + 4}, .size = {6, 4, 8}});
    Player()->SetPosition({-10, kit::kStand, -8});
    Settle();
    Face(0);
    int finger = HoldStick({0, 1});
    Seconds(1);
    Release(finger);
    Frames(2);
    EXPECT_NEAR(FeetY(), 4, 0.15f) << "up on the landing";
    EXPECT_GT(Player()->position().z, -4 + 8 * 0.8f);
}

// The jump is fixed at 2.5 units, but the walking move's constant 0.1 upward part (1.5 units a
// second at walking speed) lifts every jump on the way, so the feet top out near 3.25 units:
// a knee-high box is cleared and so, barely, is a 3-unit one; a chest-high one is not.
TEST_F(WorldScaleTest, AJumpLiftsTheFeetAboutThreeUnitsClearingATwoUnitBoxButNotAFourUnitOne) {
    Player()->SetPosition({0, kit::kStand, -20});
    Settle();
    const float floor = FeetY();
    float top = floor;
    Movement()->Jump();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        top = std::max(top, FeetY());
    }
    EXPECT_NEAR(top - floor, 3.25f, 0.1f);

    struct Case {
        float height;
        bool clears;
    } cases[] = {{2, true}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // A box across the way, its near face at z = 0, two units deep.
        engine::GameObject* box =
            kit::Block(MapRoot(), {.name = "Box", .center = {0, c.height / 2, 1}, .size = {20, c.height, 2}});
        Player()->SetPosition({0, kit::kStand, -3});
        Settle();
        Face(0);
        int finger = HoldStick({0, 1});
        Seconds(0.3);
        ASSERT_LT(Player()->position().z, 0) << "walked up against it";
        Movement()->Jump();
        Seconds(1);
        Release(finger);
        Seconds(1);
        if (c.clears)
            EXPECT_GT(Player()->position().z, 2) << "over it";
        else
            EXPECT_LT(Player()->position().z, 0) << "still in front of it";
        EXPECT_TRUE(Movement()->isGrounded);
        engine::DestroyImmediate(box);
    }
}

TEST_F(WorldScaleTest, AFlightTurnedAQuarterClimbsAlongXWithItsStepsAlignedToTheAxes) {
    engine::GameObject* flight =
        kit::Stairs(MapRoot(), {.name = "Turned", .foot = {0, 0, 10}, .width = 6, .steps = 3, .yaw = 90});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Transform* step = flight->transform()->GetChild(i);
        const float rise = kit::kStepRise * static_cast<float>(i + 1);
        EXPECT_NEAR(step->position().x, kit::kStepRun * (static_cast<float>(i) + 0.5f), 1e-4f);
        EXPECT_NEAR(step->position().z, 10, 1e-4f);
        EXPECT_NEAR(step->position().y, rise / 2, 1e-4f);
        const Vector3 size = step->GetComponent<engine::BoxCollider>()->size;
        EXPECT_NEAR(size.x, kit::kStepRun, 1e-4f);
        EXPECT_NEAR(size.z, 6, 1e-4f);
        EXPECT_EQ(step->rotation(), engine::Quaternion::identity());
    }
}
