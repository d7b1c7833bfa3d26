#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameUI.h"

class ClawGrip;
class ClawMachine;

// The claw machine's HUD: four arrows that steer the claw while held (along x and z as the
// view in use shows them), the grab button, the view switch and the countdown, read from the
// remote "Cooldown_Clawmachine" each time the HUD is shown.
class MiniGameClawMachine : public MiniGameUI {
  public:
    static constexpr const char* kClassName = "MiniGameClawMachine";
    static constexpr const char* kRemoteKey = "Cooldown_Clawmachine";
    // The claw's box in its parent's space; the chute lies under the far corner.
    static constexpr float kLimitX = 5.2f, kLimitZ = 1.75f;
    static constexpr engine::Vector3 kChuteCorner{kLimitX, 0, kLimitZ};
    // The grab: how far the claw drops and how long each move takes.
    static constexpr float kDrop = 5, kDropTime = 1, kRiseTime = 1;
    static constexpr float kFingerAngle = 25, kFingerTime = 0.3f, kFingerHold = 1;
    static constexpr float kEarlyRelease = 0.7f, kCarrySpeed = 3, kCornerWait = 1;
    static constexpr float kCarryTilt = 45;
    static constexpr float kRedFrom = 10;

    engine::Ref<ClawMachine> clawMachine;
    engine::Ref<engine::Transform> claw, wipers;
    engine::SequenceHandle corMoveClaw;
    bool pressing = false;
    engine::Ref<engine::Text> txtTimeCountDown;
    float timeLimited = 60;
    std::vector<engine::Ref<engine::Transform>> lstHook;
    engine::Ref<engine::Button> btnMoveHook;
    engine::Ref<engine::Button> btnChangeCam;
    float speedMovePos = 3;
    engine::Vector3 direction;
    engine::Vector2 clamp{-35, 35};
    float speedRot = 32;
    engine::Vector3 tempRotClaw;
    // Holds what the closed fingers close on; found on the claw.
    engine::Ref<ClawGrip> grip;

    void MoveClawLeftRight(float value);
    void MoveClawUpBack(float value);
    void MoveClaw(engine::Vector3 dir, bool moveLeftRight);
    void PointUp();
    void PickUpItem();
    void ChangeCam();
    void SetInterctableBtnMoveHook(bool state);
    void TimeCountDownLoseGame();
    void SetTextTimeRemaining(float seconds);

    // The label for `seconds` left: the time in red from 10 down.
    static std::string TimeRemaining(float seconds);
    // Where a grab is in its sequence, for readings: "idle", "lowering", "closing", "rising",
    // "carrying" or "waiting".
    const char* GrabPhase() const { return grabPhase_; }
    float SecondsLeft() const { return secondsLeft_; }
    // The time limit the remote value gives; 0 when the key is not declared. A limit of 0 or
    // less loses the machine at once, with an error line; with no remote service at all the
    // scene's `fallback` serves.
    static float ReadLimit(float fallback);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Init();
    void FetchData();
    engine::Sequence CountDown();
    engine::Sequence MoveLoop(engine::Vector3 dir, bool moveLeftRight);
    void Step(engine::Vector3 dir, bool moveLeftRight, float dt);
    void RotHook(float eulerZ, float time);
    void ReleaseHook(float timeDelay);
    void MoveClawTo(engine::Vector3 localPos, float timeMove, std::function<void()> comple);
    void Carry(int draw, engine::Vector3 start);
    void AtCorner(int draw);

    std::vector<float> hookYaw_;
    const char* grabPhase_ = "idle";
    float secondsLeft_ = 0;
    engine::SequenceHandle countDown_;
    int fetch_ = 0;
    engine::Ref<engine::Behaviour> fetchFrom_;
};
