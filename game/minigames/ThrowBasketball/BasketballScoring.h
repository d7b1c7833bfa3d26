#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Behaviour.h"

// The hoop's trigger and the duel's two scores. A ball dropping through scores for whoever's
// turn it is; for a second after a score the hoop counts nothing more, so a ball bouncing out
// and in again, or two balls together, score once.
class BasketballScoring : public engine::Behaviour {
  public:
    static constexpr float kScoreLock = 1;
    static constexpr int kHintPoints = 3;

    engine::Ref<engine::TextLabel> txtMonsterScore;
    int monsterScore = 0;
    engine::Ref<engine::TextLabel> txtYourScore;
    int yourScore = 0;
    // True while balls score for the player.
    bool roundPlayer = true;
    // True for a second after a score.
    bool canCollider = false;

    void CheckEndGame(const std::function<void()>& loseGame, const std::function<void()>& winGame,
                      const std::function<void()>& drawGame) const;
    void ResetScore();
    void InCreaseScorePlayer();
    void InCreaseScoreMonster();
    // The paid hint's points.
    void IncreaseScorePlayer();
    int GetScorePlayer() const { return yourScore; }
    int GetScoreMonster() const { return monsterScore; }
    void SetRoundPlayer(bool state) { roundPlayer = state; }
    void SetCollider() { canCollider = false; }

    void OnTriggerEnter(engine::Collider* other) override;

  private:
    void AddPlayer(int points);
};
