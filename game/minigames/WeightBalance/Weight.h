#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "game/kernel/TickBehaviour.h"

class WeightBalance;

// One pan of the balance: four slots its cubes land in, in turn, and the label of its total.
// Its side says which way its weight rolls the beam.
class Weight : public TickBehaviour {
  public:
    // A drop counts on the pan and rolls the beam once it has landed.
    static constexpr float kLanding = 0.25f;

    std::vector<engine::Ref<engine::Transform>> LstTargetWeight;
    // Both pans, this one included.
    std::vector<engine::Ref<Weight>> lstWeight;
    engine::Ref<engine::Transform> parentBalanceWeight;
    // Set on both pans once the player's drop of this turn has been weighed.
    bool CheckTurnMonster = false;
    engine::Ref<::WeightBalance> weightBalance;
    engine::Ref<engine::TextLabel> textWeight;
    // 0: this pan's weight rolls the beam the negative way; anything else, the positive way.
    int weightLeftRight = 0;
    int weightCurrent = 0;
    int numberTargetWeight = 0;

    // The player taps this pan: the held cube drops here.
    void ReleaseCubeWeightOn();
    // After the landing: the total grows by |weight|, the beam rolls by `weight` degrees and,
    // when `distacne` is not 0, is lowered by it.
    void OnChangedTextWeight(int weight, float distacne);
    void SetTargetCubeWeight(bool checkTurnPlayer);
    void ResetWeight();
    void OnChangedNumberTargetWeight(int number);
    int GetWeightCurrent() const { return weightCurrent; }
    int GetNumberTargetWeight() const { return numberTargetWeight; }
    // The slot the next cube lands in.
    engine::Transform* NextSlot() const;

  protected:
    void OnEnable() override;

  private:
    engine::Sequence IEOnChangedTextWeight(int weight, float distance);
    void WriteTotal();
};
