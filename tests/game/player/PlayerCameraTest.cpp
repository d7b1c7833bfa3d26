/*
 * Checks the player's view from input to camera: dragged pixels become pitch and yaw, the touch
 * field turns pointer positions into those pixels, and switching the view, shaking it or ending
 * the game must leave the camera target in a known pose. Angles are read from the look component's
 * stored values, and from the target's transform where the result on screen matters. Several
 * checks follow a call with no frame between, which pins the effect to the call itself.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "game/flow/FlowFixture.h"
#include "game/player/CameraShake.h"

using engine::Vector2;
using engine::Vector3;

namespace {
class PlayerCameraTest : public FlowTest {
  protected:
    PlayerCameraTest() { StartChapter(1); }
    // This is the stored, signed angle: negative looks up, and it does not wrap at 360.
    float Pitch() const { return Look()->tempCamTarget.x; }
    float Yaw() const { return Look()->tempCamTarget.y; }
    // Degrees per pixel dragged: sensitivity 10, the 0.02 s fixed step, the user's setting + 0.1.
    float PerPixel() const { return 10 * 0.02f * (manager->SensitivityCam() + 0.1f); }
};
}  // namespace

TEST_F(PlayerCameraTest, DraggingPastThePitchLimitsStopsExactlyAtThemAndTheWayBackIsImmediate) {
    struct Case {
        float dragUp;
        float limit;
    } cases[] = {{20000, -75}, {-20000, 65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        DragLook({0, c.dragUp});
        EXPECT_FLOAT_EQ(Pitch(), c.limit);
        // Euler angles read back from a rotation run from 0 to 360, so -75 shows up as 285 while
        // 65 stays as it is.
        EXPECT_NEAR(Look()->camTarget->transform()->rotation().eulerAngles().x,
                    c.limit < 0 ? 360 + c.limit : c.limit, 1e-2f);
        const float back = c.dragUp > 0 ? -10.0f : 10.0f;
        DragLook({0, back}, 1);
        // If the surplus of the long drag were kept, these ten pixels would be swallowed and the
        // pitch would stay at the limit.
        EXPECT_NEAR(Pitch(), c.limit - back * PerPixel(), 1e-3f) << "no stored overshoot";
    }
}

TEST_F(PlayerCameraTest, TheViewTurnsByPixelsOnTheFixedStepEvenWithTheUserSensitivityAtZero) {
    for (float sensitivity : {0.5f, 0.0f, 1.0f}) {
        SCOPED_TRACE(sensitivity);
        manager->SetSensitivity(sensitivity);
        float yaw = Yaw();
        DragLook({200, 0});
        // 200 pixels turn the view by 24, 4 and 44 degrees for the three settings; the added 0.1
        // keeps zero from freezing it.
        EXPECT_NEAR(Yaw() - yaw, 200 * PerPixel(), 1e-3f);
    }
}

TEST_F(PlayerCameraTest, TheTouchFieldFollowsItsFingerByIndexFallsBackToTheMouseAndReadsZeroWhilePaused) {
    FixedTouchField* field = PlayerHud::TouchField();
    ASSERT_NE(field, nullptr);
    int a = script().TouchDown({1200, 400});
    int b = script().TouchDown({1500, 600});
    Frames(1);
    struct Case {
        int pointerId;
        Vector2 moveA, moveB;
        Vector2 expected;
    } cases[] = {
        {1, {1200, 400}, {1520, 610}, {20, 10}},   // the second finger, by its index
        {7, {1230, 390}, {1520, 610}, {30, -10}},  // not an index: the mouse, which is the first finger
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointerId);
        field->pressed = true;
        field->pointerId = c.pointerId;
        // The distance is measured from this old position, so it must be where the followed
        // pointer last was: 1520 - 1500 = 20 for the second finger, 1230 - 1200 = 30 for the
        // mouse.
        field->pointerOld = c.pointerId == 1 ? Vector2(1500, 600) : Vector2(1200, 400);
        script().TouchMove(a, c.moveA);
        script().TouchMove(b, c.moveB);
        Frames(1);
        EXPECT_EQ(field->TouchDist, c.expected);
    }
    engine::Time::SetTimeScale(0);
    // The followed pointer does move here, so a zero distance can only come from the pause.
    script().TouchMove(a, {1300, 300});
    Frames(1);
    EXPECT_EQ(field->TouchDist, Vector2::zero());
    engine::Time::SetTimeScale(1);
    script().TouchUp(a);
    script().TouchUp(b);
    Frames(1);
    field->StopTouch();
    EXPECT_FALSE(field->pressed);
}

TEST_F(PlayerCameraTest, SwitchingThePlayerViewHidesAndStopsTheControlsAndComesBackLevel) {
    DragLook({300, 200});
    const float yaw = Yaw();
    ASSERT_NE(Pitch(), 0);
    int finger = HoldStick({0, 1});
    ASSERT_NE(PlayerHud::Joystick()->Direction(), Vector2::zero());
    Look()->SetCamPlayer(false);
    EXPECT_FALSE(Look()->GetActiveCamPlayer());
    // The finger is still down, so it is the switch that centres the stick and not a release.
    EXPECT_EQ(PlayerHud::Joystick()->Direction(), Vector2::zero());
    EXPECT_FALSE(PlayerHud::Joystick()->background->gameObject()->activeSelf());
    EXPECT_FALSE(PlayerHud::Joystick()->gameObject()->activeInHierarchy())
        << "the in-game controls are hidden";
    Release(finger);
    Look()->SetCamPlayer(true);
    EXPECT_TRUE(Look()->GetActiveCamPlayer());
    EXPECT_TRUE(PlayerHud::Joystick()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Pitch(), 0);
    EXPECT_EQ(Yaw(), yaw);
    // The stored angles are level at once; the target's transform is checked after a frame has
    // applied them.
    Frames(1);
    EXPECT_NEAR(Look()->camTarget->transform()->eulerAngles().x, 0, 1e-3f);
}

TEST_F(PlayerCameraTest, ANewShakeStartsFromTheRestPoseAndOnlyTheLastOneCompletes) {
    engine::Transform* eye = Look()->camTarget->transform();
    const Vector3 rest = eye->localPosition();
    auto* shake = Look()->camTarget->GetComponent<CameraShake>();
    int first = 0, second = 0;
    shake->ShakeCamera(true, 1, 2, [&] { ++first; });
    Seconds(0.3);
    ASSERT_NE(eye->localPosition(), rest);
    shake->ShakeCamera(true, 1, 2, [&] { ++second; });
    // Starting from the shaken pose would make the second shake settle at an offset, so the rest
    // pose must be back before it begins.
    EXPECT_EQ(eye->localPosition(), rest);
    // The first shake would have ended 0.7 s after the second began, so this wait passes both ends
    // and a missing first callback means it was cancelled.
    Seconds(1.05);
    EXPECT_EQ(eye->localPosition(), rest);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PlayerCameraTest, TheLookObjectGoesDarkWithThePlayerAndComesBackAtTheRevive) {
    game->EndGame();
    EXPECT_FALSE(Look()->camTarget->activeSelf()) << "its shake component switched it off";
    game->ReviveGame();
    EXPECT_TRUE(Look()->camTarget->activeInHierarchy());
    EXPECT_TRUE(Look()->camTarget->GetComponent<engine::VirtualCamera>()->IsLive());
}
