#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/MiniGameInMap.h"

class MonsterAIBehavior;
class MonsterController;
class PaperSquid;

// The paper duel: the player and a monster take turns throwing their tile onto the target
// tile; a throw that leaves it upside down scores. After the rounds the higher score wins
// (the key and the monster's praise), a tie plays deciding rounds, a loss sets the monster on
// the player. The rounds and scores live on its HUD, which starts them over on every showing.
class SmashPaper : public MiniGameInMap {
  public:
    // The strong throw aims short of the target, the others beyond it.
    static constexpr float kStrongAim = -0.35f;
    static constexpr float kWeakAim = 0.5f;
    static constexpr float kWeakFlight = 0.5f;
    static constexpr float kMonsterAim = 0.3f;
    static constexpr int kMonsterMin = 5;
    static constexpr int kMonsterMax = 13;
    static constexpr float kReturnTime = 0.5f;
    static constexpr float kJumpHeight = 2;
    static constexpr int kTiltRange = 30;
    static constexpr float kSpeechFade = 1;

    engine::Ref<::MonsterAIBehavior> monsterAIBehavior;
    engine::Ref<::MonsterController> monsterController;
    engine::Ref<PaperSquid> paper;
    engine::Ref<PaperSquid> poundingPaper;
    engine::Ref<engine::Transform> posStartSmashPaperPlayer;
    engine::Ref<engine::Transform> posStartPoundingPaper;
    engine::Ref<engine::GameObject> key;
    std::shared_ptr<engine::Material> texturePaperRed;
    std::shared_ptr<engine::Material> texturePaperBlue;
    engine::Vector3 veloc;

    // The upside-down test of a tile's z angle: strictly between 150° and 200°.
    static bool Flipped(float zAngle);
    // The player's throw of strength `force` (a band's draw, 0 outside every band).
    void PlayerSmashPaper(float force);
    void MonsterSmashPaper(std::function<void()> updateScore, std::function<void()> comple);
    void ResetPoundingPaper(bool resetPaperPlayer, const std::function<void()>& updateScore);
    void ReceiveReward() override;
    bool TargetFlipped() const;

  protected:
    void InteractItem() override;
    void OnWin() override;
    void OnLose() override;

  private:
    void PaperMoveLocationStart(PaperSquid* tile, engine::Transform* targetMove, bool smashPaper,
                                const std::function<void()>& updateScore, std::function<void()> comple);
    void SetTargetLook(const std::shared_ptr<engine::Material>& look);
};
