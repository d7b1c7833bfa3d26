/*
 * Steers the claw, runs its grab and counts down to the loss. A held arrow keeps one MoveLoop
 * stepping the claw until PointUp, while a grab is a chain of tweens and delays from PickUpItem
 * through Carry to AtCorner, each stage started by the end of the one before. The grab button's
 * interactable state is the lock between them: a grab turns it off, its last stage turns it on,
 * and MoveClaw and PickUpItem do nothing while it is off. OnEnable must find the machine before
 * Init, which copies the claw, fingers and arm from it and restarts the countdown.
 */
#include "game/minigames/ClawMachine/MiniGameClawMachine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ClawMachine/ClawGrip.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/services/RemoteConfigController.h"

void MiniGameClawMachine::Start() {
    MiniGameUI::Start();
    engine::Ref<MiniGameClawMachine> self(this);
    if (btnMoveHook)
        btnMoveHook->onClick.Add([self] {
            if (self) self->PickUpItem();
        });
    if (btnChangeCam)
        btnChangeCam->onClick.Add([self] {
            if (self) self->ChangeCam();
        });
}

void MiniGameClawMachine::OnEnable() {
    MiniGameUI::OnEnable();
    if (RemoteConfigController* remote = RemoteConfigController::Instance()) {
        engine::Ref<MiniGameClawMachine> self(this);
        fetch_ = remote->OnFetchComplete.Add([self] {
            if (self) self->FetchData();
        });
        // Remembers which service `fetch_` belongs to, so OnDisable removes the listener from that
        // same one.
        fetchFrom_ = remote;
    }
    clawMachine = FindScriptMiniGame<ClawMachine>();
    Init();
}

void MiniGameClawMachine::OnDisable() {
    if (auto* remote = dynamic_cast<RemoteConfigController*>(fetchFrom_.get()))
        remote->OnFetchComplete.Remove(fetch_);
    fetchFrom_.reset();
    // Hiding the HUD counts as letting go of the arrow; otherwise `pressing` could stay true with
    // nobody holding it.
    PointUp();
    MiniGameUI::OnDisable();
}

// A fetch that completes during a countdown does not alter it, since CountDown counts on its own
// copy and reads the limit again when it next starts.
void MiniGameClawMachine::FetchData() {
    timeLimited = ReadLimit(timeLimited);
}

float MiniGameClawMachine::ReadLimit(float fallback) {
    const RemoteConfigController* remote = RemoteConfigController::Instance();
    if (!remote) return fallback;
    const auto& data = remote->RemoteData();
    if (std::none_of(data.begin(), data.end(),
                     [](const RemoteConfigData& d) { return d.Key == kRemoteKey; })) {
        engine::Log::Error(std::string("remote ") + kRemoteKey +
                           " is not declared: the claw machine has no time");
        return 0;
    }
    // The remote table bounds it from above and refuses what is no number.
    const float value = remote->GetValue<float>(kRemoteKey);
    if (value <= 0)
        engine::Log::Error(std::string("remote ") + kRemoteKey + " is " + engine::Json::FormatFloat(value) +
                           ": the claw machine is lost at once");
    return value;
}

void MiniGameClawMachine::Init() {
    ClawMachine* machine = clawMachine.get();
    if (machine) {
        lstHook = machine->LstHook;
        claw = machine->Claw;
        wipers = machine->Wipers;
    }
    grip = claw ? claw->gameObject()->GetComponent<ClawGrip>() : nullptr;
    grabPhase_ = "idle";
    // Each showing starts unlocked, whatever state an earlier grab left the button in.
    SetInterctableBtnMoveHook(true);
    TimeCountDownLoseGame();
}

void MiniGameClawMachine::TimeCountDownLoseGame() {
    // The old countdown is stopped first, or two would write the same label and each could lose
    // the machine.
    countDown_.Stop();
    countDown_ = engine::StartSequence(this, CountDown());
}

// With a limit of 60 the label starts at 60, the ticking plays 50 seconds in, when `t` comes down
// to exactly 10, and the machine is lost at 0. A limit of 0 or less skips the loop and goes
// straight to the loss.
engine::Sequence MiniGameClawMachine::CountDown() {
    timeLimited = ReadLimit(timeLimited);
    float t = timeLimited;
    SetTextTimeRemaining(t);
    while (t > 0) {
        co_await engine::WaitForSeconds{1};
        t -= 1;
        SetTextTimeRemaining(t);
        if (t == kRedFrom) AudioManager::PlaySoundOne(Preconsts::AuTicTac10s);
    }
    if (ClawMachine* machine = clawMachine.get()) machine->LoseGame();
}

std::string MiniGameClawMachine::TimeRemaining(float seconds) {
    const std::string time = CalculationExtensions::IntoTimeCountDownLimitedMinues(seconds);
    if (seconds <= kRedFrom) return "Time Remaining: <color=#FF0000>" + time + "</color>";
    return "Time Remaining: " + time;
}

void MiniGameClawMachine::SetTextTimeRemaining(float seconds) {
    secondsLeft_ = seconds;
    if (txtTimeCountDown) txtTimeCountDown->text = TimeRemaining(seconds);
}

// The arrows follow the view: a value of 1 moves the claw along +x, or along +z while the second
// camera is active. The flag handed on names the axis, true for x, and not the arrow pressed.
void MiniGameClawMachine::MoveClawLeftRight(float value) {
    ClawMachine* machine = clawMachine.get();
    if (machine && machine->GetCam2Active())
        MoveClaw({0, 0, value}, false);
    else
        MoveClaw({value, 0, 0}, true);
}

// In the second camera's view this arrow runs along x with its sign turned, so 1 gives -x there
// and +z otherwise.
void MiniGameClawMachine::MoveClawUpBack(float value) {
    ClawMachine* machine = clawMachine.get();
    if (machine && machine->GetCam2Active())
        MoveClaw({-value, 0, 0}, true);
    else
        MoveClaw({0, 0, value}, false);
}

void MiniGameClawMachine::MoveClaw(engine::Vector3 dir, bool moveLeftRight) {
    if (!btnMoveHook || !btnMoveHook->interactable()) return;
    pressing = true;
    // A loop already running keeps its first direction; a new one takes effect only after PointUp.
    if (!corMoveClaw.IsRunning()) corMoveClaw = engine::StartSequence(this, MoveLoop(dir, moveLeftRight));
}

void MiniGameClawMachine::PointUp() {
    pressing = false;
    // Clearing `pressing` alone would end the loop no sooner than its next frame, and a press
    // before then would find it still running in the old direction.
    corMoveClaw.Stop();
}

engine::Sequence MiniGameClawMachine::MoveLoop(engine::Vector3 dir, bool moveLeftRight) {
    while (pressing) {
        direction = dir;
        Step(dir, moveLeftRight, engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
}

void MiniGameClawMachine::Step(engine::Vector3 dir, bool moveLeftRight, float dt) {
    engine::Transform* c = claw.get();
    if (!c) return;
    engine::Vector3 p = c->localPosition() + dir * (speedMovePos * dt);
    // The arm keeps its own yaw and the other tilt; only the moving axis' tilt changes.
    const engine::Vector3 arm = wipers ? wipers->localEulerAngles() : engine::Vector3::zero();
    if (moveLeftRight) {
        p.x = engine::Mathf::Clamp(p.x, -kLimitX, kLimitX);
        tempRotClaw.x = engine::Mathf::Clamp(tempRotClaw.x + dir.x * speedRot * dt, clamp.x, clamp.y);
        if (wipers) wipers->SetLocalRotation(engine::Quaternion::Euler(tempRotClaw.x, arm.y, arm.z));
    } else {
        p.z = engine::Mathf::Clamp(p.z, -kLimitZ, kLimitZ);
        tempRotClaw.z = engine::Mathf::Clamp(tempRotClaw.z + dir.z * speedRot * 3 * dt, clamp.x, clamp.y);
        if (wipers) wipers->SetLocalRotation(engine::Quaternion::Euler(arm.x, arm.y, tempRotClaw.z));
    }
    c->SetLocalPosition(p);
}

void MiniGameClawMachine::PickUpItem() {
    engine::Transform* c = claw.get();
    if (!c || !btnMoveHook || !btnMoveHook->interactable()) return;
    // MoveLoop does not look at the button, so it has to be stopped here or it would go on writing
    // the position against the lowering tween.
    PointUp();
    const engine::Vector3 start = c->localPosition();
    AudioManager::PlaySoundOne(Preconsts::AuPickBallClawMachine);
    SetInterctableBtnMoveHook(false);
    // One yaw per finger, 0 for a missing one, so that the indexes still match `lstHook` in
    // RotHook.
    hookYaw_.clear();
    for (const auto& hook : lstHook) hookYaw_.push_back(hook ? hook->localEulerAngles().y : 0);
    grabPhase_ = "lowering";
    engine::Ref<MiniGameClawMachine> self(this);
    MoveClawTo(start - engine::Vector3(0, kDrop, 0), kDropTime, [self, start] {
        MiniGameClawMachine* hud = self.get();
        if (!hud) return;
        hud->grabPhase_ = "closing";
        hud->RotHook(kFingerAngle, kFingerTime);
        // Both delays count from the bottom of the drop: the grip closes at 0.3 s, as the fingers
        // finish turning, and the rise starts at 1 s.
        MotionExtensions::DelayTime(kFingerTime, [self] {
            if (self && self->grip) self->grip->Close();
        });
        MotionExtensions::DelayTime(kFingerHold, [self, start] {
            MiniGameClawMachine* h = self.get();
            if (!h) return;
            // The draw decides where the fingers open: 0 lets go 0.7 s into the 1 s rise, 2 lets
            // go on the way to the corner, and 1 holds on until the chute.
            const int draw = CalculationExtensions::RangeNumber(0, 3);
            if (draw == 0) h->ReleaseHook(kEarlyRelease);
            h->grabPhase_ = "rising";
            h->MoveClawTo(start, kRiseTime, [self, draw, start] {
                if (self) self->Carry(draw, start);
            });
        });
    });
}

void MiniGameClawMachine::Carry(int draw, engine::Vector3 start) {
    engine::Transform* c = claw.get();
    if (!c) return;
    grabPhase_ = "carrying";
    // Only the height of `start` is used, so the claw travels level with where the grab began.
    const engine::Vector3 corner{kChuteCorner.x, start.y, kChuteCorner.z};
    const float yaw = wipers ? wipers->localEulerAngles().y : 0;
    tempRotClaw = {kCarryTilt, yaw, kCarryTilt};
    const float d = (corner - c->localPosition()).magnitude();
    // The carry lasts d / 3 seconds and the release comes after d / 6 or sooner, so at the latest
    // halfway. For d = 6 that is a 2 s carry with the fingers opening after 1 s at most.
    if (draw == 2) ReleaseHook(d / static_cast<float>(engine::Random::Range(6, 9)));
    const float time = d / kCarrySpeed;
    if (wipers) engine::Tweens::LocalRotate(wipers.get(), tempRotClaw, time)->SetEase(engine::Ease::Linear);
    engine::Ref<MiniGameClawMachine> self(this);
    MoveClawTo(corner, time, [self, draw] {
        MiniGameClawMachine* hud = self.get();
        if (!hud) return;
        hud->grabPhase_ = "waiting";
        MotionExtensions::DelayTime(kCornerWait, [self, draw] {
            if (self) self->AtCorner(draw);
        });
    });
}

// Draws 0 and 2 have let go by now, so the button comes back at once. Draw 1 opens the fingers
// here and keeps the button locked for one more second.
void MiniGameClawMachine::AtCorner(int draw) {
    engine::Ref<MiniGameClawMachine> self(this);
    auto ready = [self] {
        if (!self) return;
        self->grabPhase_ = "idle";
        self->SetInterctableBtnMoveHook(true);
    };
    if (draw != 1) return ready();
    ReleaseHook(0);
    MotionExtensions::DelayTime(1, ready);
}

// Turns the fingers about z and keeps the yaw each had when the grab began. Before the first grab
// `hookYaw_` is empty and nothing turns.
void MiniGameClawMachine::RotHook(float eulerZ, float time) {
    for (size_t i = 0; i < lstHook.size() && i < hookYaw_.size(); ++i)
        if (engine::Transform* hook = lstHook[i].get())
            engine::Tweens::LocalRotate(hook, {0, hookYaw_[i], eulerZ}, time);
}

void MiniGameClawMachine::ReleaseHook(float timeDelay) {
    engine::Ref<MiniGameClawMachine> self(this);
    auto open = [self] {
        if (!self) return;
        self->RotHook(0, kFingerTime);
        if (self->grip) self->grip->Open();
    };
    // With no delay the fingers open within this call and not through a timer.
    if (timeDelay <= 0) return open();
    MotionExtensions::DelayTime(timeDelay, open);
}

// `comple` runs when the move ends and carries the grab on; a stage that does not call it on
// leaves the button locked.
void MiniGameClawMachine::MoveClawTo(engine::Vector3 localPos, float timeMove, std::function<void()> comple) {
    engine::Tweens::MoveLocal(claw.get(), localPos, timeMove)
        ->SetEase(engine::Ease::Linear)
        .OnComplete(std::move(comple));
}

void MiniGameClawMachine::ChangeCam() {
    if (ClawMachine* machine = clawMachine.get()) machine->ChangeCamClawMachine();
}

void MiniGameClawMachine::SetInterctableBtnMoveHook(bool state) {
    if (btnMoveHook) btnMoveHook->SetInteractable(state);
}
