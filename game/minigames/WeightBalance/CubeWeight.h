#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

class WeightBalance;

// One numbered weight cube of the balance: offered in the row, lifted to the holding spot, or
// dropped on a pan, where it settles under physics.
class CubeWeight : public TickBehaviour {
  public:
    enum class StageCubeWeight { UNUSED = 0, USING = 1, USED = 2 };

    static constexpr float kLiftTime = 0.25f;
    static constexpr float kLiftHeight = 0.05f;
    static constexpr float kDropHeight = 2;
    static constexpr float kDropScale = 0.15f;
    // A landed cube slower than this (units and radians a second) for this long has come to rest.
    static constexpr float kRestSpeed = 0.05f;
    static constexpr float kRestTime = 0.3f;
    // How far above a cube already in its slot a dropped cube lands, to settle onto it.
    static constexpr float kStackGap = 0.05f;
    // A cube this far below the world's floor has fallen out of it: it is put away, as is a cube
    // that has come off its pan (`OffItsPan`), which would otherwise lie about the room.
    static constexpr float kLostBelow = -50;

    StageCubeWeight stageCubeWeight = StageCubeWeight::UNUSED;
    engine::Ref<::WeightBalance> weightBalance;
    // Its place in the offered row.
    int idCubeWeight = 0;
    int weigh = 1;
    engine::Ref<CubeWeight> cubeWeight;

    void PickCubeWeight();
    // Lifted to `tartgetBack` (the holding spot); `completed` runs when it is there.
    void ClickCubeWeightPutOnTheScale(engine::Transform* tartgetBack, std::function<void()> completed);
    void BackCubeWeightUsingBeginning(engine::Transform* tartgetBack);
    void ReleaseCubeWeightPutOnTheScale(engine::Transform* parentBalance, engine::Transform* targetMove,
                                        const std::function<void()>& acSetTurnKinger,
                                        std::function<void()> moveCompleted,
                                        const std::function<void()>& acNumberTarget);

    int GetWeigh() const { return weigh; }
    void SetWeigh(int value) { weigh = value; }
    int GetIdCubeWeight() const { return idCubeWeight; }
    void SetIdCubeWeight(int value) { idCubeWeight = value; }
    StageCubeWeight GetStageCubeWeight() const { return stageCubeWeight; }
    void SetStageCubeWeight(StageCubeWeight stage) { stageCubeWeight = stage; }

    void OnUpdate() override;

    // Where a cube dropped at `slot` on the pan holding its cubes under `parentBalance` comes
    // down: on top of any cube already there rather than inside it, which would throw one of the
    // two off the pan as the physics pushed them apart.
    engine::Vector3 Landing(engine::Transform* parentBalance, engine::Vector3 slot) const;
    // Half its height in the world, as its collider has it.
    float HalfHeight() const;
    // Dropped, landed and then fallen lower than its own height under the pan it was dropped on
    // (its parent, which stands at the pan's floor): tossed over the rim.
    bool OffItsPan() const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    // A landed cube at rest for `kRestTime` is made kinematic again, to ride its pan.
    void Settle();
    float resting_ = 0;
};
