#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "game/minigames/MiniGameInMap.h"

class BasketballScoring;
class Cannon;
class MonsterAIBehavior;
class ProjectileThrow;
class TrickShot;

// The basketball duel: ten turns each against a monster with a ball launcher of its own. The
// player tilts the barrel and charges the shot on the HUD (`MiniGameThrowBasketball`); the
// monster's launcher fires on an exact arc, at the basket one turn in three. The higher score
// after ten turns wins, a tie adds decisive turns; a win opens the chest, a loss sets the
// monster on the player.
class ThrowBasketball : public MiniGameInMap {
  public:
    // The hoop stands lean up to this many degrees either way, anew every turn.
    static constexpr float kStandLean = 15;
    static constexpr float kStandTurn = 0.5f;
    static constexpr float kMonsterWait = 0.5f;
    static constexpr float kMonsterTilt = 1;
    static constexpr float kMonsterRound = 7;
    static constexpr float kLidTime = 2;

    // The barrel the player tilts; it is tilted for the monster's shots too.
    engine::Ref<engine::Transform> Cannon;
    engine::Ref<::ProjectileThrow> ProjectileThrow;
    engine::Ref<::TrickShot> TrickShot;
    engine::Ref<MonsterAIBehavior> monsterAIBehavior;
    engine::Ref<::Cannon> cannonMonster;
    engine::Ref<BasketballScoring> basketballScoring;
    engine::Ref<engine::Transform> basketballPortableHoops1;
    engine::Ref<engine::Transform> basketballPortableHoops2;
    // Where the monster aims when it means to miss.
    std::vector<engine::Ref<engine::Transform>> lstTargetMiss;
    engine::Ref<engine::Transform> lidChest;

    // The paid hint: three points for the player; the duel goes on.
    void ReceiveReward() override;

    void InitTurnFirst();
    void ResetScore();
    void ResetOneTurn();
    void CheckEndGame(const std::function<void()>& loseGame, const std::function<void()>& winGame,
                      const std::function<void()>& drawGame) const;
    void RoundMonster(std::function<void()> compleShoot);
    void ShootLaunch(float randEulerXMin, float randEulerXMax, float lauchAngle,
                     engine::Transform* targetShoot);
    void OpenLidChest();

    // The monster's turn: 0.5 s, a fresh lean of the stands and a shot, 7 s for the ball.
    engine::Sequence IERoundMonster(std::function<void()> compleShoot);
    // True while the monster's turn runs.
    bool MonsterRoundRunning() const { return round_.IsRunning(); }

  protected:
    void OnEnable() override;
    void InteractItem() override;
    // Its hints off, out, and the chest opens.
    void OnWin() override;
    // Its hints off, out (aimable again: a lost duel is played again at once), and the monster
    // attacks.
    void OnLose() override;

  private:
    struct Shot {
        float pitchMin, pitchMax, angle;
        engine::Transform* target;
    };
    Shot ChooseShot() const;

    engine::SequenceHandle round_;
};
