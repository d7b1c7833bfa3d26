/*
 * Runs the court's side of the duel: the score calls, the lean of the stands, the monster's timed
 * shot and what follows a win or a loss. The monster's turn is a sequence that marks the side,
 * waits, leans the stands, picks a shot, lets the ball play out and then calls back. The shot
 * itself passes through a barrel tween before the launcher fires. The scoring object is told whose
 * round it is at both ends of that turn, so the side must be switched back before the callback
 * runs.
 */
#include "game/minigames/ThrowBasketball/ThrowBasketball.h"

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/ballistics/TrickShot.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ThrowBasketball/BasketballScoring.h"
#include "game/minigames/ThrowBasketball/Cannon.h"
#include "game/minigames/ThrowBasketball/MiniGameThrowBasketball.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/StateAttack.h"

void ThrowBasketball::OnEnable() {
    MiniGameInMap::OnEnable();
    // A completed duel stops here, so it is neither given the player's round nor tagged as an item
    // again.
    if (isMinigameComplete) return;
    if (basketballScoring) basketballScoring->SetRoundPlayer(true);
    ObjectExtensions::SetTagObject(gameObject(), Preconsts::TagItems);
}

void ThrowBasketball::InteractItem() {
    EnterWithHud<MiniGameThrowBasketball>();
    // Entering may not take effect, so the hints appear only if the state really became
    // `Entering`.
    if (State() == MiniGameState::Entering) DisplaySuggest();
}

void ThrowBasketball::OnWin() {
    HideSuggest();
    OutMiniGame(nullptr);
    OpenLidChest();
}

void ThrowBasketball::OnLose() {
    HideSuggest();
    // The collider comes back on only in the callback given to `OutMiniGame`. The callback holds a
    // reference it can test, since the duel may be gone by the time it runs.
    engine::Ref<ThrowBasketball> self(this);
    OutMiniGame([self] {
        if (self) self->SetBoxCollider(true);
    });
    if (monsterAIBehavior && monsterAIBehavior->StateMachine) monsterAIBehavior->ToState<StateAttack>();
}

void ThrowBasketball::ReceiveReward() {
    if (basketballScoring) basketballScoring->IncreaseScorePlayer();
}

void ThrowBasketball::InitTurnFirst() {
    ResetScore();
    ResetOneTurn();
}

void ThrowBasketball::ResetScore() {
    if (basketballScoring) basketballScoring->ResetScore();
}

// One random lean serves both stands with opposite signs: a draw of 10 turns one to 10 degrees and
// the other to -10.
void ThrowBasketball::ResetOneTurn() {
    const float lean = CalculationExtensions::RangeNumber(-kStandLean, kStandLean);
    if (basketballPortableHoops1)
        engine::Tweens::LocalRotate(basketballPortableHoops1.get(), {0, 0, lean}, kStandTurn);
    if (basketballPortableHoops2)
        engine::Tweens::LocalRotate(basketballPortableHoops2.get(), {0, 0, -lean}, kStandTurn);
}

// Without a scoring object none of the three callbacks runs, so the caller gets no result at all.
void ThrowBasketball::CheckEndGame(const std::function<void()>& loseGame,
                                   const std::function<void()>& winGame,
                                   const std::function<void()>& drawGame) const {
    if (basketballScoring) basketballScoring->CheckEndGame(loseGame, winGame, drawGame);
}

// The handle is kept because `MonsterRoundRunning` reads it to tell whether the turn is still
// going.
void ThrowBasketball::RoundMonster(std::function<void()> compleShoot) {
    round_ = engine::StartSequence(this, IERoundMonster(std::move(compleShoot)));
}

// The upper bound of a whole-number draw is left out, so `a` runs from 0 to 5 and `b` is 0 or 1. A
// draw of a = 2 and b = 1 gives a miss point with a barrel pitch between 20 and 25 and a launch
// angle of 60 to 69 degrees. With no miss points listed, every shot goes at the basket.
ThrowBasketball::Shot ThrowBasketball::ChooseShot() const {
    // Two chances in six at the basket (the launcher's own target); else a miss point.
    const int a = CalculationExtensions::RangeNumber(0, 6);
    if (a >= 4 || lstTargetMiss.empty()) return {38, 48, 52, nullptr};
    const int b = CalculationExtensions::RangeNumber(0, 2);
    engine::Transform* miss = lstTargetMiss[static_cast<size_t>(CalculationExtensions::RangeNumber(
                                                0, static_cast<int>(lstTargetMiss.size())))]
                                  .get();
    if (b == 0) return {30, 40, 50, miss};
    return {20, 25, static_cast<float>(CalculationExtensions::RangeNumber(60, 70)), miss};
}

// The callback is taken by value because it is used after the waits, when a caller's own copy
// could be gone. The whole turn lasts 7.5 seconds.
engine::Sequence ThrowBasketball::IERoundMonster(std::function<void()> compleShoot) {
    if (basketballScoring) basketballScoring->SetRoundPlayer(false);
    co_await engine::WaitForSeconds(kMonsterWait);
    ResetOneTurn();
    const Shot shot = ChooseShot();
    // The stands take 0.5 s to lean and the barrel 1 s to tilt, so the stands are still by the
    // time the ball leaves. About 6 of the 7 seconds remain for its flight.
    ShootLaunch(shot.pitchMin, shot.pitchMax, shot.angle, shot.target);
    co_await engine::WaitForSeconds(kMonsterRound);
    if (basketballScoring) basketballScoring->SetRoundPlayer(true);
    if (compleShoot) compleShoot();
}

// The pitch only turns the barrel the player sees; `lauchAngle` is what the launcher receives.
// Inside this class `Cannon` names that barrel's transform, so the launcher's type has to be
// written `::Cannon`.
void ThrowBasketball::ShootLaunch(float randEulerXMin, float randEulerXMax, float lauchAngle,
                                  engine::Transform* targetShoot) {
    const float pitch = CalculationExtensions::RangeNumber(randEulerXMin, randEulerXMax);
    engine::Ref<::Cannon> launcher = cannonMonster;
    engine::Ref<engine::Transform> target(targetShoot);
    const bool aimed = targetShoot != nullptr;
    // Everything is captured by value, since with a barrel this runs when the tilt ends, long
    // after the function has returned. Without a barrel it runs at once.
    auto fire = [launcher, target, aimed, lauchAngle] {
        if (!launcher) return;
        AudioManager::PlaySoundOne(Preconsts::AuShootBasketball);
        launcher->SetLauchAngle(lauchAngle);
        // A miss point removed meanwhile falls back on the basket rather than on nothing.
        launcher->Launch(aimed && target ? target.get() : nullptr);
    };
    if (!Cannon) {
        fire();
        return;
    }
    engine::Tweens::LocalRotate(Cannon.get(), {pitch, 0, 0}, kMonsterTilt)->OnComplete(fire);
}

void ThrowBasketball::OpenLidChest() {
    AudioManager::PlaySoundOne(Preconsts::AuOpenChest);
    if (lidChest) engine::Tweens::LocalRotate(lidChest.get(), {0, 0, -90}, kLidTime);
}
