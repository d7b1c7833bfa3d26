#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "game/minigames/MiniGameInMap.h"

class Balloon;
class CubeWeight;
class MonsterAIBehavior;
class Weight;

// The weight balance: player and monster take turns dropping numbered cubes on a beam's two
// pans, each cube rolling the beam by its weight in degrees towards its pan; the monster
// always feeds the lighter pan. Whoever's drop tips the beam far enough for its nail to pop a
// balloon loses. After every eighth landing a fresh row of cubes is offered.
class WeightBalance : public MiniGameInMap {
  public:
    static constexpr float kBeamHeight = 0.035f;
    static constexpr float kBeamTurn = 0.1f;
    static constexpr int kHeightSteps = 16;
    static constexpr float kMonsterLower = -0.002f;
    static constexpr int kRowLandings = 8;
    static constexpr float kMonsterThink = 1;
    static constexpr float kLoseDelay = 0.5f;
    static constexpr float kLidTime = 2;
    static constexpr float kCubeScale = 0.8f;

    // The two pans: index 0 rolls the beam the negative way, index 1 the positive way.
    std::vector<engine::Ref<Weight>> lstweightRelease;
    std::vector<engine::Ref<Balloon>> lstBallon;
    // Cube templates, and for each offered position the template placed there.
    std::vector<std::string> lstCubeWeightPre;
    std::vector<engine::Ref<engine::Transform>> lstPosSpawnCubeWeight;
    std::vector<int> lstNumberSpawnCubeWeight;
    engine::Ref<MonsterAIBehavior> monsterAIBehavior;
    engine::Ref<CubeWeight> cubeWeightRelease;
    engine::Ref<engine::GameObject> raycastCubeWeight;
    // The beam; its roll shows the tilt.
    engine::Ref<engine::Transform> balance;
    engine::Ref<engine::Transform> parentCubeWeight;
    engine::Ref<engine::Transform> posPutObjOnTheScale;
    engine::Ref<engine::Transform> lidChest;
    engine::Ref<engine::GameObject> tutorialPickCubeWeight;
    engine::Ref<engine::GameObject> tutorialReleaseCubeWeight;
    std::vector<engine::Ref<CubeWeight>> lstCubeWeightRelease;
    std::vector<engine::Ref<engine::GameObject>> lstCubeWeightOnTheScale;
    bool canPutObjOnTheScale = false;
    bool turnMonster = false;
    bool checkEndMiniGame = false;
    int heightBalance = 0;
    int turnReleaseCubeWeight = 0;

    void ResetMiniGame();
    void SpawnCubeWeight();
    void PickCubeWeightOn(CubeWeight* cubeWeight);
    // Drops the held cube at `targetMoveWeight` on a pan (the player's drop); the cube dropped,
    // or null when there is none to drop or it is the monster's turn.
    CubeWeight* ReleaseCubeWeightOn(engine::Transform* parentBalanceWeight,
                                    engine::Transform* targetMoveWeight,
                                    std::function<void()> acNumberTarget);
    void MonsterPickCubeWeightOn();
    void CheckSpawnCubeWeight();
    void SetRotateBalance(float rot);
    void OnChangedHeightBalence(float distance, int height);
    void TurnPlayer() { turnMonster = false; }
    void TurnMonster() { turnMonster = true; }
    void SetTurnKinger(bool state) { turnMonster = state; }
    void OpenLidChest();
    void ActiveTutorialPickCubeWeight(bool state);
    void ActiveTutorialReleaseCubeWeight(bool state);

    int GetHeightBalance() const { return heightBalance; }
    int GetTurnReleaseCubeWeight() const { return turnReleaseCubeWeight; }
    bool GetPutObjOnTheScale() const { return canPutObjOnTheScale; }
    void SetPutObjOnTheScale(bool state) { canPutObjOnTheScale = state; }
    bool GetTurnMonster() const { return turnMonster; }
    bool GetEndMiniGame() const { return checkEndMiniGame; }
    void SetEndMiniGame(bool state) { checkEndMiniGame = state; }
    int GetCubeWeightReleaseCurrent() const;
    void OnChangedTurnReleaseCubeWeight(int number);
    void OnChangedNumberHeightBalance(int number);

    // The beam's roll, signed, in degrees: positive towards pan 1.
    float Tilt() const;
    // The offered cube that is held, or null.
    CubeWeight* Held() const;
    int FreeCubes() const;

  protected:
    void OnEnable() override;
    void InteractItem() override;
    // The chest, the narrator's two lines, and out.
    void OnWin() override;
    // Out half a second later, aimable again, and the monster attacks.
    void OnLose() override;

  private:
    engine::Sequence IEClickAndReleaseCubeWeight();
    void MonsterDrop(CubeWeight* cube);
    void ClearCubes();
    void ClearLeftovers();

    engine::SequenceHandle monster_;
};
