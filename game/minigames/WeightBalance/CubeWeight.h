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
    // A cube this far below the world's floor has fallen off the table: it is put away.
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

  protected:
    void Awake() override;
    void Start() override;
};
