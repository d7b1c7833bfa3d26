/*
 * Runs the basketball duel's turns from the HUD. The player tilts the barrel, holds a button while
 * the force swings up and down, and throws on release; after a pause the monster plays, and its
 * callback brings the turn back through TurnPlayer, which goes on or asks for the result. The
 * shooting flag locks the controls from the press until the gauge has emptied for the next turn.
 * Gravity is changed while the HUD is enabled and put back when it is disabled.
 */
#include "game/minigames/ThrowBasketball/MiniGameThrowBasketball.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/audio/AudioManager.h"
#include "game/ballistics/TrickShot.h"
#include "game/flow/MapController.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ThrowBasketball/BasketballScoring.h"
#include "game/minigames/ThrowBasketball/ProjectileThrow.h"
#include "game/minigames/ThrowBasketball/ThrowBasketball.h"

std::string MiniGameThrowBasketball::RoundText(int turn, int turnsMax) {
    // With 3 turns, turn 3 reads "3/3" and turn 4 onwards shows the decisive round's text.
    if (turn > turnsMax) return kDecisiveRound;
    return std::to_string(turn) + "/" + std::to_string(turnsMax);
}

void MiniGameThrowBasketball::Start() {
    MiniGameUI::Start();
    ActiveTutorial(true);
}

void MiniGameThrowBasketball::OnEnable() {
    MiniGameUI::OnEnable();
    // Makes callbacks from an earlier showing out of date; IEHandOver compares this number before
    // it gives the turn back.
    ++showing_;
    engine::Physics::SetGravity({0, kDuelGravity, 0});
    throwBasketball = FindScriptMiniGame<::ThrowBasketball>();
    pressing = false;
    shooting = false;
    turnCurrent = 1;
    SetFill(0);
    ObjectExtensions::ActiveObj(objControlCannon, true);
    if (!throwBasketball) return;
    cannon = throwBasketball->Cannon;
    projectileThrow = throwBasketball->ProjectileThrow;
    trickShot = throwBasketball->TrickShot;
    tempRotCannon = {BarrelPitch(), 0, 0};
    throwBasketball->InitTurnFirst();
    SetTxtNameTurn(kYourTurn);
    WriteRound();
}

void MiniGameThrowBasketball::OnDisable() {
    // However the HUD goes (a result, a capture, a chapter load), the world falls as usual.
    engine::Physics::SetGravity({0, kWorldGravity, 0});
    pressing = false;
    if (projectileThrow) projectileThrow->SetActiveLineRenderer(false);
    MiniGameUI::OnDisable();
}

float MiniGameThrowBasketball::BarrelPitch() const {
    if (!cannon) return 0;
    const float x = cannon->localEulerAngles().x;
    // Euler angles can come back as 0 to 360, so a barrel at 350 is read as -10. Without this the
    // clamp in OnUpdate would throw a slightly negative pitch to its upper limit.
    return x > 180 ? x - 360 : x;
}

void MiniGameThrowBasketball::BtnPointDownRotCannonUpDown(float speedRot) {
    ActiveTutorial(false);
    if (shooting) return;
    pressing = true;
    tiltStep_ = speedRot;
}

void MiniGameThrowBasketball::BtnPointUpRotCannonUpDown() {
    if (shooting) return;
    pressing = false;
}

void MiniGameThrowBasketball::OnUpdate() {
    WriteScores();
    // The step is per frame, as the buttons are tuned; a shot in progress holds the barrel.
    if (!pressing || shooting || !cannon) return;
    // clamp.x is the lower limit and clamp.y the upper; std::clamp needs them in that order.
    tempRotCannon.x = std::clamp(tempRotCannon.x + tiltStep_, clamp.x, clamp.y);
    cannon->SetLocalEulerAngles(tempRotCannon);
}

void MiniGameThrowBasketball::BtnPointDownAdjustShootForce() {
    ActiveTutorial(false);
    if (shooting || !projectileThrow) return;
    // Blocks tilting and a second press from here on. It stays set through the monster's turn and
    // is cleared at the end of ContinueTurnPlayer.
    shooting = true;
    projectileThrow->SetActiveLineRenderer(true);
    corAdjustShootForce = engine::StartSequence(this, IEAdjustShootForce());
}

engine::Sequence MiniGameThrowBasketball::IEAdjustShootForce() {
    for (;;) {
        // The step is sampled from the frame time once per swing, as the gauge always did.
        const float dt = engine::Time::deltaTime();
        // With no frame time the step would be 0 and the loops below would never reach their ends,
        // so it tries again next frame.
        if (dt <= 0) {
            co_await engine::NextFrame();
            continue;
        }
        // A climb takes about kForceRise / dt steps, so at one step per frame it lasts about
        // kForceRise seconds.
        const float forceStep = kForceRange / kForceRise * dt;
        // The gauge's own step in seconds: at least a frame.
        const float wait = dt / kForceRise;
        float f = kForceMin;
        // The test comes before the step, so the force can pass either end of its range by up to
        // one step.
        while (f < kForceMin + kForceRange) {
            f += forceStep;
            SetForce(f);
            co_await engine::WaitForSeconds(wait);
        }
        while (f > kForceMin) {
            f -= forceStep;
            SetForce(f);
            co_await engine::WaitForSeconds(wait);
        }
    }
}

// The throw and the gauge are set from the same value here, so the bar shows the force the ball
// will get.
void MiniGameThrowBasketball::SetForce(float force) {
    if (projectileThrow) projectileThrow->SetForce(force);
    SetFill(Fill(force));
}

void MiniGameThrowBasketball::SetFill(float fill) {
    if (progressBarForce) progressBarForce->SetFillAmount(fill);
}

void MiniGameThrowBasketball::BtnPointUpAdjustShootForce() {
    // A running swing is the proof that a press was accepted. A release after a refused press, or
    // a second release, finds none and throws nothing.
    if (!corAdjustShootForce.IsRunning()) return;
    AudioManager::PlaySoundOne(Preconsts::AuShootBasketball);
    // Uses the force last set by the swing, which is stopped just below.
    if (projectileThrow) projectileThrow->ThrowObject(kBallLife);
    engine::StartSequence(this, IEHandOver());
    corAdjustShootForce.Stop();
    corAdjustShootForce = {};
}

engine::Sequence MiniGameThrowBasketball::IEHandOver() {
    if (projectileThrow) projectileThrow->SetActiveLineRenderer(false);
    // The monster's turn starts only after this pause; the controls stay visible but locked
    // meanwhile.
    co_await engine::WaitForSeconds(kHandOver);
    if (trickShot) trickShot->speed = 0;
    ObjectExtensions::ActiveObj(objControlCannon, false);
    SetTxtNameTurn(kMonsterTurn);
    engine::Ref<MiniGameThrowBasketball> self(this);
    const int showing = showing_;
    if (throwBasketball)
        throwBasketball->RoundMonster([self, showing] {
            // A monster's turn that ends after the HUD was closed, or closed and shown again, must
            // not advance the new duel's count.
            if (self && self->showing_ == showing && self->gameObject()->activeInHierarchy())
                self->TurnPlayer();
        });
}

void MiniGameThrowBasketball::TurnPlayer() {
    ++turnCurrent;
    // With turnsMax at 3 the result is first asked for when the count reaches 4, after both sides
    // have had three turns. From then on it is asked after each further pair of turns.
    if (turnCurrent <= turnsMax || !throwBasketball) {
        ContinueTurnPlayer();
        return;
    }
    engine::Ref<MiniGameThrowBasketball> self(this);
    // The callbacks go in the order lose, win, draw. A draw simply plays another turn, so deciding
    // rounds repeat until the scores differ.
    throwBasketball->CheckEndGame(
        [self] {
            if (self) self->LoseGame();
        },
        [self] {
            if (self) self->WinGame();
        },
        [self] {
            if (self) self->ContinueTurnPlayer();
        });
}

void MiniGameThrowBasketball::ContinueTurnPlayer() {
    // Read again from the barrel, so the first tilt of the turn starts from where it really
    // stands.
    tempRotCannon = {BarrelPitch(), 0, 0};
    SetTxtNameTurn(kYourTurn);
    WriteRound();
    ObjectExtensions::ActiveObj(objControlCannon, true);
    if (throwBasketball) throwBasketball->ResetOneTurn();
    engine::Ref<MiniGameThrowBasketball> self(this);
    // Unlocks the controls only once the gauge is empty; an earlier press would have its swing and
    // this tween both writing the fill. Without a gauge it runs at once.
    auto ready = [self] {
        if (!self) return;
        if (self->projectileThrow) self->projectileThrow->SetForce(kForceMin);
        self->shooting = false;
    };
    if (!progressBarForce) {
        ready();
        return;
    }
    engine::UITweens::FillAmount(progressBarForce.get(), 0, kGaugeBack)
        ->SetEase(engine::Ease::Linear)
        .OnComplete(ready);
}

// Called each frame from OnUpdate, since the hoop changes the scores without telling the HUD.
void MiniGameThrowBasketball::WriteScores() {
    const BasketballScoring* scoring = throwBasketball ? throwBasketball->basketballScoring.get() : nullptr;
    if (!txtScores || !scoring) return;
    txtScores->text = "YOU " + std::to_string(scoring->GetScorePlayer()) + "\nMONSTER " +
                      std::to_string(scoring->GetScoreMonster());
}

void MiniGameThrowBasketball::WriteRound() {
    if (txtNumberRound) txtNumberRound->text = RoundText(turnCurrent, turnsMax);
}

void MiniGameThrowBasketball::SetTxtNameTurn(const std::string& nameTurn) {
    if (txtTurn) txtTurn->text = nameTurn;
}

void MiniGameThrowBasketball::LoseGame() {
    if (throwBasketball) throwBasketball->LoseGame();
}

void MiniGameThrowBasketball::WinGame() {
    if (throwBasketball) throwBasketball->WinMiniGame();
}
