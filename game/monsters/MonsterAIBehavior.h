#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "game/kernel/fsm/AIBehaviour.h"
#include "game/monsters/MonsterAIState.h"

class MonsterController;
class MonsterStateMachine;

// What a monster does: every frame it carries out its command on the navigation mesh (stand,
// follow or chase the player, run to a target point, attack) and keeps its animation state
// to match. A chasing monster within `followDistance` of the player, measured across the
// ground whatever the height, attacks.
class MonsterAIBehavior : public FSM::AIBehaviour {
  public:
    // How far around a target the mesh is searched for a point to go to.
    static constexpr float kSampleDistance = 20;
    static constexpr float kTurnDelay = 0.1f;
    static constexpr float kTurnTime = 0.25f;

    engine::Ref<engine::NavMeshAgent> monsterAgent;
    float speedWalkMonster = 4;
    float speedRunMonster = 12;
    float followDistance = 4;
    bool isFollow = false;
    engine::Vector3 posPlayer;

    MonsterController* Controller() const { return controller_.get(); }
    ::MonsterAIState MonsterAIState() const { return monsterAIState_; }
    // Takes effect on the next frame.
    void SetMonsterAIState(::MonsterAIState state) { monsterAIState_ = state; }
    engine::Transform* TransRotMonster() const { return transRotMonster_.get(); }
    void SetTransRotMonster(engine::Transform* target) { transRotMonster_ = target; }
    // The agent's speed until the next walk or run sets its own.
    void SetSpeedMonster(float speedMonster);

    MonsterStateMachine* Machine() const;
    // "StateIdle", "StateWalk", ... ("" before the first enable).
    std::string StateName() const;

    void OnUpdate() override;

  protected:
    void Init() override;
    void OnEnable() override;
    void Start() override;

  private:
    void Stop();
    void MonsterMove(engine::Vector3 p);
    void WalkTo(engine::Vector3 p);
    void RunTo(engine::Vector3 p);
    void InvalidPath(engine::Vector3 p);
    engine::Sequence ArrivalTurn();

    engine::Ref<MonsterController> controller_;
    ::MonsterAIState monsterAIState_ = ::MonsterAIState::StandStill;
    engine::Ref<engine::Transform> transRotMonster_;
    engine::SequenceHandle turn_;
    // A chase whose player is far off the mesh holds, saying so once.
    bool reportedUnreachable_ = false;
};
