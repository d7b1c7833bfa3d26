/*
 * Steps a started chapter frame by frame to check what happens when the player, or something else,
 * enters a volume or stands on a moving platform, and how a scrolling texture follows the clock.
 * The tests build their own hazards under the running map's root, put the player into them by
 * position and then step frames so that the game can react. Results are read back from the map
 * controller, the player's parent and the visible panels. Cases that share one running game undo
 * their own effects before the next one starts.
 */
#include <gtest/gtest.h>

#include "content/kit/Scale.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/FlowFixture.h"
#include "game/player/AddParentForPlayer.h"
#include "game/player/DeadZone.h"
#include "game/player/ScrollTexture.h"
#include "game/player/SpawnRevivePlayer.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelLose.h"

using content::kit::kStand;
using engine::Vector3;

namespace {
class HazardsTest : public FlowTest {
  protected:
    HazardsTest() { StartChapter(1); }
    engine::Transform* MapRoot() const { return game->MapController()->transform(); }
    // A panel that does not exist counts as hidden, and so does one that is switched on under an
    // inactive parent.
    bool Shown(BaseUI* panel) const { return panel && panel->gameObject()->activeInHierarchy(); }
    // Puts the player at `at` and lets the physics notice.
    void Teleport(Vector3 at, int frames = 3) {
        Player()->SetPosition(at);
        Frames(frames);
    }
};
}  // namespace

TEST_F(HazardsTest, CheckpointsPassedInAnyOrderLeaveTheLastOnesIndexAndEachFiresOnce) {
    struct Case {
        std::vector<int> order;
        int expected;
    } cases[] = {{{}, 0}, {{1}, 1}, {{0, 1}, 1}, {{1, 0}, 0}, {{1, 1}, 1}};
    // A later, lower index replaces a higher one: {1, 0} ends at 0, so the progress is not a
    // maximum. {1, 1} enters the same place twice.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.order.size() << " passed, expect " << c.expected);
        // Without this reset the index left by the previous case would leak in, and the empty
        // order could not expect 0.
        game->MapController()->SetLocationSpawnRevive(0);
        std::vector<SpawnRevivePlayer*> checkpoints;
        for (int i = 0; i < 2; ++i) {
            // The volumes span x 18 to 22 and 26 to 30, so four units of open floor separate them.
            auto* cp = content::kit::Volume<SpawnRevivePlayer>(
                MapRoot(), {.name = "Checkpoint",
                            .center = {20.0f + static_cast<float>(8 * i), 2, 20},
                            .size = {4, 4, 4}});
            cp->locationRevive = i;
            checkpoints.push_back(cp);
        }
        Frames(1);
        for (int i : c.order) Teleport({20.0f + static_cast<float>(8 * i), kStand, 20});
        EXPECT_EQ(game->MapController()->locationSpawnRevive, c.expected);
        // A passed checkpoint switches its own object off, which is what keeps it from firing
        // again.
        for (int i : c.order) EXPECT_FALSE(checkpoints[static_cast<size_t>(i)]->gameObject()->activeSelf());
        for (auto* cp : checkpoints) engine::Destroy(cp->gameObject());
        // The next case builds its checkpoints in the same places, so the player must be out of
        // there first.
        Teleport(SpawnAt(1));
    }
}

TEST_F(HazardsTest, OnlyThePlayerFallingIntoADeathVolumeOpensTheLoseScreen) {
    content::kit::Volume<DeadZone>(MapRoot(), {.name = "DeadZone", .center = {20, 2, 20}, .size = {6, 4, 6}});
    struct Intruder {
        const char* what;
        const char* tag;
        // True gives a collider and a rigidbody that falls by itself; false gives a character
        // controller, which has to be moved by hand.
        bool body;
    } intruders[] = {
        {"monster", "Untagged", false}, {"thrown key", "Items", true}, {"ball", "Basketball", true}};
    for (const auto& i : intruders) {
        SCOPED_TRACE(i.what);
        engine::GameObject* go = engine::GameObject::Create(i.what, MapRoot());
        go->tag = i.tag;
        // The volume reaches from y 0 to 4, so starting at 6 makes the intruder enter from above.
        go->transform()->SetPosition({20, 6, 20});
        if (i.body) {
            go->AddComponent<engine::SphereCollider>()->radius = 0.3f;
            go->AddComponent<engine::Rigidbody>();
        } else {
            go->AddComponent<engine::CharacterController>();
        }
        Frames(2);
        if (auto* mover = go->GetComponent<engine::CharacterController>()) mover->Move({0, -5, 0});
        Seconds(1.5);
        // Proves that the intruder really got below the volume's top; otherwise the panel checks
        // would pass without testing anything.
        EXPECT_LT(go->transform()->position().y, 4) << "it went into the volume";
        EXPECT_FALSE(Shown(UIManager::Panel<PanelLose>()));
        EXPECT_TRUE(Shown(UIManager::Panel<PanelGamePlay>()));
        engine::Destroy(go);
    }
    // The same volume now reacts to the player, so the silence before was not due to a volume that
    // never fires.
    Teleport({20, kStand, 20});
    EXPECT_TRUE(Shown(UIManager::Panel<PanelLose>()));
    EXPECT_EQ(UIManager::Panel<PanelLose>()->txtTitle->text, PanelLose::kTitleFell)
        << "a fall is told as one";
    EXPECT_FALSE(Shown(UIManager::Panel<PanelGamePlay>()));
}

TEST_F(HazardsTest, APlatformCarriesThePlayerAndLeavingItDetachesAndLevelsThePlayer) {
    engine::GameObject* platform = content::kit::MovingPlatform(MapRoot(), {.name = "Platform",
                                                                            .from = {20, 0.25f, 0},
                                                                            .to = {20, 0.25f, 20},
                                                                            .size = {4, 0.5f, 4},
                                                                            .seconds = 2});
    // The platform is 0.5 thick and centred at 0.25, so its top lies at 0.5.
    Teleport({20, 0.5f + kStand, 0});
    ASSERT_EQ(Player()->parent(), platform->transform()) << "standing on it attaches";
    const float z = Player()->position().z;
    Seconds(1);
    // The trip is 20 units in 2 s, about 10 units in this second; 5 leaves room for a ride that is
    // not perfectly even.
    EXPECT_GT(Player()->position().z - z, 5) << "carried along";
    EXPECT_EQ(Player()->parent(), platform->transform());

    // The tilt reaches the player through the parent, which gives the detach below a rotation to
    // level out.
    platform->transform()->SetRotation(engine::Quaternion::Euler(10, 0, 0));
    Frames(1);
    ASSERT_NE(Player()->rotation(), engine::Quaternion::identity());
    Teleport({-20, kStand, -20});
    EXPECT_EQ(Player()->parent(), nullptr);
    EXPECT_EQ(Player()->rotation(), engine::Quaternion::identity());
    // Having no parent is not enough: the player must also be back in the persistent scene.
    EXPECT_EQ(Player()->gameObject()->scene(), &rt.persistentScene());
}

TEST_F(HazardsTest, ARevivedPlayerTakenOffAPlatformRidesItAgainNextTime) {
    // Moving 0.01 units in 100 s, this platform practically stands still, so the same spot can be
    // used for both rides.
    engine::GameObject* platform = content::kit::MovingPlatform(MapRoot(), {.name = "Platform",
                                                                            .from = {20, 0.25f, 0},
                                                                            .to = {20, 0.25f, 0.01f},
                                                                            .size = {4, 0.5f, 4},
                                                                            .seconds = 100});
    Teleport({20, 0.5f + kStand, 0});
    ASSERT_EQ(Player()->parent(), platform->transform());
    game->EndGame();  // caught on the platform: the volume never hears the player leave
    game->ReviveGame();
    // No frame has run since the revive, so the detach must happen within these calls and not in a
    // later physics step.
    EXPECT_EQ(Player()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(Player()->position(), ReviveAt(0)), 0.01f);
    Frames(3);
    Teleport({20, 0.5f + kStand, 0});
    // A platform that still counted the player as aboard could ignore this second arrival.
    EXPECT_EQ(Player()->parent(), platform->transform());
}

TEST_F(HazardsTest, ScrolledTextureOffsetsAreRealTimeTimesSpeedNeverWrappedAndCatchUpAfterAPause) {
    engine::GameObject* water = content::kit::FlowingSurface(MapRoot(), {.name = "Water",
                                                                         .center = {0, -1, 0},
                                                                         .width = 10,
                                                                         .depth = 10,
                                                                         .flow = {0.5f, 2},
                                                                         .color = engine::Color::blue()});
    auto* renderer = water->GetComponent<engine::MeshRenderer>();
    auto offset = [&] { return renderer->material->mainTextureOffset; };
    // Computed from the total real time and not from summed frame times, so it must be called
    // after the frames whose offset it is compared with.
    auto expected = [](float speed) {
        return static_cast<float>(engine::Time::realtimeSinceStartup()) * speed;
    };
    // Frames of two physics steps each: every frame ends with a fresh offset.
    const double frame = 0.04;
    // 25 frames of 0.04 s make one second, which at speed 2 moves the offset by 2, clearly beyond
    // a wrapped 0..1 range.
    Frames(25, frame);
    EXPECT_NEAR(offset().x, expected(0.5f), 1e-4f);
    EXPECT_NEAR(offset().y, expected(2), 1e-4f);
    EXPECT_GT(offset().y, 1) << "not wrapped into 0..1";
    engine::Time::SetTimeScale(0);
    Frames(50, frame);
    const float paused = offset().y;
    engine::Time::SetTimeScale(1);
    Frames(1, frame);
    // The pause lasted 50 * 0.04 = 2 s, worth 4 at speed 2, and the frame after it adds a little
    // more. Had the offset moved during the pause, only that last frame's 0.08 would remain.
    EXPECT_GT(offset().y - paused, 2 * 2) << "no physics steps while paused";
    EXPECT_NEAR(offset().y, expected(2), 1e-4f) << "the real time of the pause shows at once";
}
