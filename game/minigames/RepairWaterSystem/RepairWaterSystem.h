#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "game/items/Chest.h"
#include "game/minigames/MiniGameInMap.h"
#include "game/minigames/RepairWaterSystem/WaterPipe.h"

// The water pipes: leaking segments set at random quarter turns must all be turned right
// before the countdown runs out. Right, the water flows (the fixed segments take its colour),
// the chest opens, a jumpscare box comes out and the narrator speaks; too late, the balloon
// over the bomb bursts and the lose screen opens.
class RepairWaterSystem : public MiniGameInMap {
  public:
    // The loss: the explosion's camera for this long, then the burst for this long.
    static constexpr float kLoseLook = 1, kLoseBurst = 1;

    std::vector<engine::Ref<WaterPipe>> lstWaterPipe;
    std::vector<engine::Ref<WaterPipe>> lstWaterPipeBomb;
    std::vector<engine::Ref<engine::GameObject>> lstVfxBoom;
    engine::Ref<engine::GameObject> objBoxMonsterJumpscare;
    engine::Ref<engine::GameObject> monsterJumpscare;
    engine::Ref<engine::GameObject> camLoseGame;
    engine::Ref<engine::GameObject> vfxExplosion;
    engine::Ref<engine::GameObject> balloon;
    engine::Ref<Chest> chest;

    void SetVfxBoom(bool state);
    // Every turnable segment right wins; checked after each turn while the game is played.
    void CheckWinGamePipe();
    void TutorialsMinigame(bool state) { ActiveTutorialsInMinigame(state); }
    engine::Sequence IEWaitShowLose();

    // The paid hint: 30 s more on the countdown, as often as it is bought.
    void ReceiveReward() override;

  protected:
    void OnEnable() override;
    void InteractItem() override;
    void OnWin() override;
    void OnLose() override;

  private:
    engine::SequenceHandle lose_;
};
