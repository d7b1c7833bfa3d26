#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "game/kernel/TickBehaviour.h"

class MonsterAIBehavior;
class MonsterController;
class PaperSquid;

// The monster's side of the paper duel, bound to its controller's paper-smashing routine: it
// winds up, throws its tile at the target in half a second, idles, and takes the tile back.
class MonsterSmashPaper : public TickBehaviour {
  public:
    static constexpr float kFlight = 0.5f;
    static constexpr float kAfterThrow = 1;
    static constexpr float kIdle = 2;
    static constexpr float kJumpHeight = 2;
    static constexpr float kJumpTime = 0.5f;

    engine::Ref<::MonsterAIBehavior> monsterAIBehavior;
    engine::Ref<::MonsterController> monsterController;
    engine::Ref<PaperSquid> paper;
    // Where the monster holds its tile; the tile is parented to it.
    engine::Ref<engine::Transform> posStartSmashPaper;
    float timeSmashPaper = 1;
    engine::Vector3 veloc;

    void SmashPaper(engine::Vector3 target, std::function<void()> resetPoundingPaper);
    void PaperMoveLocationStart(const std::function<void()>& resetPoundingPaper);

  protected:
    void Start() override;

  private:
    engine::Sequence IESmashPaper(engine::Vector3 target, std::function<void()> resetPoundingPaper);
    engine::SequenceHandle throw_;
};
