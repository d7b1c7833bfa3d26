/*
 * Runs the paper-smashing duel as alternating turns. The player stops a sweeping arrow, its
 * position sets the strength of the throw, and a timed sequence then scores the player, lets the
 * monster throw and counts the round. After the last round the higher score decides, and a tie
 * adds further turns. Each showing of the HUD has its own number in showing_, by which late
 * callbacks from an earlier duel are recognised and dropped.
 */
#include "game/minigames/SmashPaper/MinigameSmashPaper.h"

#include <cstdlib>

#include "engine/physics/Physics.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/minigames/SmashPaper/SmashPaper.h"

int MinigameSmashPaper::StrengthBand(float x) {
    // The bar holds the same three zones twice, weak to strong from left to right, so strength
    // falls from 9 back to 1 at x = 0. Outside -300 to 300 it is 0.
    if ((x >= -300 && x <= -172) || (x >= 0 && x <= 140)) return 1;
    if ((x > -172 && x <= -71.5f) || (x > 140 && x <= 240)) return 3;
    if ((x > -71.5f && x < 0) || (x > 240 && x <= 300)) return 9;
    return 0;
}

int MinigameSmashPaper::DrawStrength(float x) {
    const int band = StrengthBand(x);
    // At x = 200 the band is 3 and the draw is made with the bounds 3 and 5.
    return band == 0 ? 0 : CalculationExtensions::RangeNumber(band, band + 2);
}

std::string MinigameSmashPaper::RoundLabel(int roundCurrent, int roundMax) {
    // roundCurrent counts down while the label counts up: with 3 rounds, 3 gives "1/3" and 1 gives
    // "3/3".
    return std::to_string(std::abs(roundCurrent - roundMax - 1)) + "/" + std::to_string(roundMax);
}

void MinigameSmashPaper::Start() {
    MiniGameUI::Start();
    engine::Ref<MinigameSmashPaper> self(this);
    if (engine::Button* button = btnSmashPaper.get())
        button->onClick.Add([self] {
            if (self) self->OnClickSmashPaper();
        });
}

void MinigameSmashPaper::OnEnable() {
    MiniGameUI::OnEnable();
    Init();
}

void MinigameSmashPaper::OnDisable() {
    // Gravity is shared by the whole physics world, so the duel's value must not outlast the HUD.
    engine::Physics::SetGravity({0, kWorldGravity, 0});
    sweeping_ = false;
    turn_.Stop();
    MiniGameUI::OnDisable();
}

void MinigameSmashPaper::Init() {
    // Raised first, so that anything still pending from the previous showing no longer matches.
    ++showing_;
    smashPaper = FindScriptMiniGame<::SmashPaper>();
    engine::Physics::SetGravity({0, kDuelGravity, 0});
    ArrowMovement();
    if (txtNumRound) ObjectExtensions::ActiveObj(txtNumRound->gameObject(), true);
    ObjectExtensions::ActiveObj(objTxtDecisiveTurningPoint, false);
    ObjectExtensions::ActiveObj(panelArrowAndBtnSmash, true);
    if (btnSmashPaper) btnSmashPaper->SetInteractable(true);
    roundCurrent = roundMax;
    OnchangedTextRound();
    ResetScore();
}

void MinigameSmashPaper::ArrowMovement() {
    sweeping_ = true;
    sweepWay_ = -1;
}

void MinigameSmashPaper::SetArrowX(float x) {
    if (!arrow) return;
    engine::Vector3 at = arrow->localPosition();
    at.x = x;
    arrow->SetLocalPosition(at);
}

float MinigameSmashPaper::GetPosXArrow() const {
    return arrow ? arrow->localPosition().x : 0;
}

void MinigameSmashPaper::OnUpdate() {
    if (!sweeping_) return;
    // Frame by frame, as the bar has always swept: left to its end, then right to its end.
    const float x = GetPosXArrow();
    if (sweepWay_ < 0) {
        // The end is tested before the step, so the arrow can pass it by less than one step; the
        // frame that finds it there only reverses the direction. The step is per frame, not per
        // second.
        if (x > -kArrowRange)
            SetArrowX(x - speedArrow);
        else
            sweepWay_ = 1;
    } else {
        if (x < kArrowRange)
            SetArrowX(x + speedArrow);
        else
            sweepWay_ = -1;
    }
}

void MinigameSmashPaper::OnClickSmashPaper() {
    // The button is locked and the arrow stopped at once, so one turn gives one throw.
    if (!btnSmashPaper || !btnSmashPaper->interactable() || !sweeping_) return;
    btnSmashPaper->SetInteractable(false);
    sweeping_ = false;
    // Strength is drawn at the press; the delay before the throw does not change it.
    const int strength = DrawStrength(GetPosXArrow());
    engine::Ref<MinigameSmashPaper> self(this);
    const int showing = showing_;
    MotionExtensions::DelayTime(kThrowDelay, [self, strength, showing] {
        if (!self || self->showing_ != showing || !self->gameObject()->activeInHierarchy()) return;
        ObjectExtensions::ActiveObj(self->panelArrowAndBtnSmash, false);
        if (self->smashPaper) self->smashPaper->PlayerSmashPaper(static_cast<float>(strength));
        self->WaitTurnTamsil();
    });
}

void MinigameSmashPaper::WaitTurnTamsil() {
    // The handle is kept so that hiding the HUD can stop a turn halfway.
    turn_ = engine::StartSequence(this, IEWaitTurnTamsil());
}

engine::Sequence MinigameSmashPaper::IEWaitTurnTamsil() {
    co_await engine::WaitForSeconds(kSettle);
    engine::Ref<MinigameSmashPaper> self(this);
    if (smashPaper)
        smashPaper->ResetPoundingPaper(false, [self] {
            if (self) self->IncreaseScorePlayer();
        });
    co_await engine::WaitForSeconds(kBeforeMonster);
    const int showing = showing_;
    auto live = [self, showing] {
        return self && self->showing_ == showing && self->gameObject()->activeInHierarchy();
    };
    if (!smashPaper) {
        // With no game object to throw for the monster, the round is counted straight away, or the
        // duel would stop here.
        CheckRound();
        co_return;
    }
    // The monster's throw outlives a hidden HUD; what it reports then belongs to no duel.
    smashPaper->MonsterSmashPaper(
        [self, live] {
            if (live()) self->IncreaseScoreTamsil();
        },
        [self, live] {
            if (live()) self->CheckRound();
        });
}

void MinigameSmashPaper::CheckRound() {
    // With 3 rounds the count goes 3, 2, 1, and at 0 the scores are compared. After a tie it goes
    // on below zero, so each extra turn comes straight back to the comparison until the scores
    // differ.
    --roundCurrent;
    if (roundCurrent >= 1) {
        OnchangedTextRound();
        TurrnPlayer();
        return;
    }
    if (scorePlayer > scoreMonster) {
        if (smashPaper) smashPaper->WinMiniGame();
        return;
    }
    if (scoreMonster > scorePlayer) {
        if (smashPaper) smashPaper->LoseGame();
        return;
    }
    if (txtNumRound) ObjectExtensions::ActiveObj(txtNumRound->gameObject(), false);
    ObjectExtensions::ActiveObj(objTxtDecisiveTurningPoint, true);
    TurrnPlayer();
}

bool MinigameSmashPaper::Deciding() const {
    // The shown text itself is the state: a tie switches it on and Init switches it off.
    return objTxtDecisiveTurningPoint && objTxtDecisiveTurningPoint->activeSelf();
}

void MinigameSmashPaper::TurrnPlayer() {
    // The sweep must be running again before a press counts, since a click is ignored while the
    // arrow stands still.
    ArrowMovement();
    ObjectExtensions::ActiveObj(panelArrowAndBtnSmash, true);
    if (btnSmashPaper) btnSmashPaper->SetInteractable(true);
}

void MinigameSmashPaper::ResetScore() {
    scorePlayer = 0;
    scoreMonster = 0;
    OnchangedTextScorePlayer();
    OnchangedTextScoreMonster();
}

void MinigameSmashPaper::IncreaseScorePlayer() {
    ++scorePlayer;
    OnchangedTextScorePlayer();
}

void MinigameSmashPaper::IncreaseScoreTamsil() {
    ++scoreMonster;
    OnchangedTextScoreMonster();
}

void MinigameSmashPaper::ReceiveRewardScorePlayer() {
    // Only the score changes here; it takes effect when CheckRound next compares the two.
    scorePlayer += kHintPoints;
    OnchangedTextScorePlayer();
}

void MinigameSmashPaper::OnchangedTextRound() {
    if (txtNumRound) txtNumRound->text = RoundLabel(roundCurrent, roundMax);
}

void MinigameSmashPaper::OnchangedTextScorePlayer() {
    if (txtNumScorePlayer) txtNumScorePlayer->text = std::to_string(scorePlayer);
}

void MinigameSmashPaper::OnchangedTextScoreMonster() {
    if (txtNumScoreMonster) txtNumScoreMonster->text = std::to_string(scoreMonster);
}
