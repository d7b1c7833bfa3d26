#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/items/Door.h"
#include "game/minigames/MiniGameInMap.h"

class IdentificationItemClawMachine;
class MonsterAIBehavior;

// The claw machine: prize balls and bombs behind glass, a claw steered from a front or a side
// view, and a countdown. A prize through the chute wins (the magic door's hint comes on); the
// countdown running out flings the barred door beside it open and its monster gives chase.
class ClawMachine : public MiniGameInMap {
  public:
    static constexpr float kDoorOpenAngle = 90, kDoorTime = 0.25f;
    // After a loss the rope hangs free this long, then is held still again.
    static constexpr float kRopeSettle = 8;

    std::vector<engine::Ref<engine::GameObject>> lstRewardClawMachine;
    std::vector<engine::Ref<engine::Transform>> lstPosReceiveReward;
    std::vector<engine::Ref<engine::Rigidbody>> lstRbRope;
    engine::Ref<IdentificationItemClawMachine> identificationItemClawMachine;
    engine::Ref<engine::GameObject> cam2;
    engine::Ref<MonsterAIBehavior> monsterAIBehavior;
    engine::Ref<Door> door;
    std::vector<engine::Ref<engine::Transform>> LstHook;
    engine::Ref<engine::Transform> Claw;
    engine::Ref<engine::Transform> Wipers;

    void ChangeCamClawMachine();
    bool GetCam2Active() const;

    // The paid hint: won, and every prize set out where it is received.
    void ReceiveReward() override;

  protected:
    void Start() override;
    // Only a machine that has been played is set back: the monster away, and unless it was
    // won, aimable again behind a shut door.
    void OnEnable() override;
    void InteractItem() override;
    // A machine won is lost no more: a prize and the time running out may cross.
    bool Takes(Step step) override { return step != Step::Lose || !isMinigameComplete; }
    void OnWin() override;
    void OnLose() override;

  private:
    void SetRopeKinematic(bool state);
};
