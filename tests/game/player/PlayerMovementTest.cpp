/*
 * Checks how stick, keyboard, gravity, jumps and speed boosts move the player, by holding input
 * for a known time and comparing the distance or speed with the arithmetic. Most tests first let
 * the player settle on the ground, since walking is measured there and a jump depends on it. Fall
 * speed, walking speed and sounds outlast a single step, so tests that try several cases in one
 * game put back what the next case relies on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/Scale.h"
#include "engine/input/KeyCode.h"
#include "game/audio/AudioManager.h"
#include "game/flow/FlowFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {
class PlayerMovementTest : public FlowTest {
  protected:
    PlayerMovementTest() { StartChapter(1); }
    bool Footsteps() const { return AudioManager::GetSoundIsPlaying("Footstep"); }
    // The stored angles and the rotation are given the same yaw, so the two agree, and the pitch
    // is levelled.
    void Face(float yaw) { Look()->SetRotCamPlayer({0, yaw}, engine::Quaternion::Euler(0, yaw, 0)); }
    // Frames until the ground check holds (a spawn drops the player onto the floor).
    void Settle() {
        // The limit of 60 frames turns a player who never lands into a failure below instead of an
        // endless loop.
        for (int i = 0; i < 60 && !Movement()->isGrounded; ++i) Frames(1);
        Frames(2);
        // A fatal assertion leaves only this helper; the calling test is marked as failed but
        // keeps running.
        ASSERT_TRUE(Movement()->isGrounded);
    }
};
}  // namespace

TEST_F(PlayerMovementTest, TheStickWalksAlongTheLookDirectionAtFifteenMetresASecond) {
    struct Case {
        float yaw;
        Vector2 stick;
        // Directions are in world axes: yaw 90 turns forward into +x, and at 270 pulling the stick
        // back gives +x again.
        Vector3 direction;
    } cases[] = {
        {0, {0, 1}, {0, 0, 1}}, {90, {0, 1}, {1, 0, 0}},   {180, {0, 1}, {0, 0, -1}},
        {0, {1, 0}, {1, 0, 0}}, {270, {0, -1}, {1, 0, 0}}, {45, {0, 1}, {0.7071f, 0, 0.7071f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        Player()->SetPosition(SpawnAt(1));
        Settle();
        Face(c.yaw);
        int finger = HoldStick(c.stick);
        Vector3 from = Player()->position();
        Seconds(0.5);
        Vector3 moved = Player()->position() - from;
        Release(finger);
        // 15 units a second for half a second make 7.5, or about 5.3 on each axis at 45 degrees.
        // The tolerance is a little more than one frame of walking, 15 / 60 = 0.25.
        EXPECT_NEAR(moved.x, c.direction.x * 7.5f, 0.3f);
        EXPECT_NEAR(moved.z, c.direction.z * 7.5f, 0.3f);
        EXPECT_NEAR(moved.y, 0, 0.05f);
    }
}

TEST_F(PlayerMovementTest, WithCanMoveFalseThePlayerNeitherFallsNorWalksAndFootstepsStop) {
    Settle();
    int finger = HoldStick({0, 1});
    Frames(3);
    EXPECT_TRUE(Footsteps());
    Movement()->SetCanMovePlayer(false);
    Player()->SetPosition({0, 20, 0});
    Frames(1);
    EXPECT_FALSE(Footsteps());
    Seconds(1);
    // The stick is still held and the player hangs well above the floor, so both walking and
    // gravity had a chance to show.
    EXPECT_EQ(Player()->position(), Vector3(0, 20, 0)) << "no gravity, no walking";
    EXPECT_FALSE(Footsteps());
    Movement()->SetCanMovePlayer(true);
    Frames(5);
    // Five frames at the held -40 are more than 3 units down; a fall starting from rest would
    // cover only a fraction of one.
    EXPECT_LT(Player()->position().y, 19);
    Release(finger);
}

TEST_F(PlayerMovementTest, AtTimeScaleZeroFootstepsStopAndNothingMoves) {
    Settle();
    int finger = HoldStick({0, 1});
    Frames(3);
    ASSERT_TRUE(Footsteps());
    engine::Time::SetTimeScale(0);
    Vector3 at = Player()->position();
    Frames(2);
    EXPECT_FALSE(Footsteps());
    EXPECT_EQ(Player()->position(), at);
    Release(finger);
}

TEST_F(PlayerMovementTest, WalkingOffALedgeFallsFromTheMinusFortyHeldSinceTheStart) {
    content::kit::Block(game->MapController()->transform(),
                        {.name = "Ledge", .center = {20, 5, 0}, .size = {4, 10, 4}});
    // The block is 10 high and centred at 5, so its top is at 10, with the edge 2 units ahead of
    // the player.
    Player()->SetPosition({20, 10 + content::kit::kStand, 0});
    Settle();
    EXPECT_FLOAT_EQ(Movement()->velocity.y, -40) << "standing never resets the fall speed";
    Face(0);
    int finger = HoldStick({0, 1});
    std::vector<float> airborne;
    for (int i = 0; i < 60 && airborne.size() < 5; ++i) {
        Frames(1);
        if (!Movement()->isGrounded) airborne.push_back(Movement()->velocity.y);
    }
    Release(finger);
    ASSERT_EQ(airborne.size(), 5u);
    for (size_t k = 0; k < airborne.size(); ++k)
        EXPECT_NEAR(airborne[k], -40 - 30 * static_cast<float>(k + 1) / 60, 1e-3f) << k;
}

TEST_F(PlayerMovementTest, JumpNeedsGroundAndAPositiveHeightAndLandingKeepsTheLastFallSpeed) {
    struct Case {
        float jumpHeight;
        bool inAir;
        float expected;
        bool sound;
    } cases[] = {
        {2.5f, false, std::sqrt(150.0f), true},
        {8, false, std::sqrt(480.0f), true},
        {0, false, -40, false},
        {-1, false, -40, false},
        {2.5f, true, -40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jumpHeight);
        // A sound still playing from the previous jump would spoil the cases that expect silence.
        AudioManager::StopSounds("PlayerJump");
        Player()->SetPosition(SpawnAt(1));
        // Landing does not reset the fall speed, so the value an earlier case left behind is
        // replaced by hand.
        Movement()->SetVelocityPlayer({0, -40, 0});
        Settle();
        Movement()->jumpHeight = c.jumpHeight;
        // Overwritten after settling and with no frame before the jump, as the next ground check
        // would set it again.
        if (c.inAir) Movement()->isGrounded = false;
        Movement()->Jump();
        EXPECT_FLOAT_EQ(Movement()->velocity.y, c.expected);
        EXPECT_EQ(AudioManager::GetSoundIsPlaying("PlayerJump"), c.sound);
    }
    Movement()->jumpHeight = 2.5f;
    Player()->SetPosition(SpawnAt(1));
    Settle();
    float y = Player()->position().y;
    script().PressKey(engine::KeyCode::Space);
    Frames(1);
    script().ReleaseKey(engine::KeyCode::Space);
    EXPECT_GT(Player()->position().y, y) << "a jump pressed this frame moves this frame";
    // Zero means no landing was seen, since a real one leaves a negative speed. The jump lasts
    // about 2 * 12.2 / 30 = 0.8 s, well within the 120 frames.
    float landedWith = 0;
    for (int i = 0; i < 120; ++i) {
        bool wasInAir = !Movement()->isGrounded;
        Frames(1);
        if (wasInAir && Movement()->isGrounded) {
            landedWith = Movement()->velocity.y;
            break;
        }
    }
    ASSERT_LT(landedWith, 0);
    // The fall began at the top of the jump and not from -40, so it lands at roughly the take-off
    // speed.
    EXPECT_GT(landedWith, -40);
    Frames(30);
    EXPECT_FLOAT_EQ(Movement()->velocity.y, landedWith);
}

TEST_F(PlayerMovementTest, TwoSpeedBoostsNeverCompoundAndTheFirstNeverCompletes) {
    int first = 0, second = 0;
    Movement()->SpeedUpX2(15, [&] { ++first; });
    EXPECT_FLOAT_EQ(Movement()->speed, 30);
    Seconds(5);
    Movement()->SpeedUpX2(15, [&] { ++second; });
    EXPECT_FLOAT_EQ(Movement()->speed, 30);
    // The first boost would have run out 10 s after the second began; still being at 30 here shows
    // that its timer was dropped.
    Seconds(14.9);
    EXPECT_FLOAT_EQ(Movement()->speed, 30) << "the second boost restarted the 15 s";
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Movement()->speed, 15);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Movement()->SetSpeedPlayer(40);
    // The boost ignores the 40 just set: it doubles the base of 15 and later returns to 15. It
    // also runs out normally with no callback.
    Movement()->SpeedUpX2(1, nullptr);
    EXPECT_FLOAT_EQ(Movement()->speed, 30) << "twice the base remembered by the first boost";
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Movement()->speed, 15);
}

// Desktop play: the keyboard walks while the stick is idle, and a pushed stick wins over it.
TEST_F(PlayerMovementTest, TheKeyboardWalksWhenTheStickIsIdle) {
    Player()->SetPosition(SpawnAt(1));
    Settle();
    Face(0);
    script().PressKey(engine::KeyCode::W);
    Vector3 from = Player()->position();
    Seconds(1);
    EXPECT_GT(Player()->position().z - from.z, 5.0f) << "W walks forward";
    // W stays pressed while the stick points right, so the z movement near zero below shows that
    // the key adds nothing to it.
    int finger = HoldStick({1, 0});
    from = Player()->position();
    Seconds(0.5);
    Vector3 moved = Player()->position() - from;
    Release(finger);
    script().ReleaseKey(engine::KeyCode::W);
    EXPECT_NEAR(moved.x, 7.5f, 0.3f);
    EXPECT_NEAR(moved.z, 0, 0.3f);
}
