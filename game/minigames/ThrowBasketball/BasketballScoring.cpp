/*
 * Counts the baskets of both sides and keeps the labels equal to the numbers. A tagged ball
 * entering the trigger gives a point to the side named by roundPlayer, then canCollider shuts the
 * hoop until a delayed call opens it. The scores decide nothing until CheckEndGame is called.
 */
#include "game/minigames/ThrowBasketball/BasketballScoring.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/Preconsts.h"

namespace {
void Write(const engine::Ref<engine::TextLabel>& label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

void BasketballScoring::CheckEndGame(const std::function<void()>& loseGame,
                                     const std::function<void()>& winGame,
                                     const std::function<void()>& drawGame) const {
    // A 3 to 5 score picks loseGame and 4 to 4 picks drawGame. The reference avoids copying the
    // chosen callback.
    const std::function<void()>& outcome =
        yourScore < monsterScore ? loseGame : (yourScore > monsterScore ? winGame : drawGame);
    if (outcome) outcome();
}

void BasketballScoring::ResetScore() {
    yourScore = monsterScore = 0;
    Write(txtYourScore, 0);
    Write(txtMonsterScore, 0);
}

void BasketballScoring::InCreaseScorePlayer() {
    AddPlayer(1);
}

void BasketballScoring::IncreaseScorePlayer() {
    AddPlayer(kHintPoints);
}

void BasketballScoring::AddPlayer(int points) {
    yourScore += points;
    Write(txtYourScore, yourScore);
}

void BasketballScoring::InCreaseScoreMonster() {
    ++monsterScore;
    Write(txtMonsterScore, monsterScore);
}

void BasketballScoring::OnTriggerEnter(engine::Collider* other) {
    if (canCollider || !other || other->gameObject()->tag != Preconsts::TagBasketball) return;
    AudioManager::PlaySoundOne(Preconsts::AuBallIntoBasket);
    // The side is read when the ball drops in, not when it was thrown, so a late ball counts for
    // whoever's turn it is by then.
    if (roundPlayer)
        InCreaseScorePlayer();
    else
        InCreaseScoreMonster();
    canCollider = true;
    engine::Ref<BasketballScoring> self(this);
    engine::Tweens::DelayedCall(kScoreLock, [self] {
        if (self) self->SetCollider();
    })->SetTarget(gameObject());
}
