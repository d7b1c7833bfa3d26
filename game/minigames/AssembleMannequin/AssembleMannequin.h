#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/MiniGameInMap.h"

class BodyPartsMannequin;

// The mannequin: its limbs hang wrong and are swung into a pose by swipes; when every limb
// touches its check node the door beside it swings open. Backing out leaves the limbs as they
// are; the paid hint poses them and opens the door.
class AssembleMannequin : public MiniGameInMap {
  public:
    static constexpr float kDoorDelay = 1;
    static constexpr float kDoorTime = 2.5f;
    static constexpr float kPoseTime = 0.5f;

    std::vector<engine::Ref<BodyPartsMannequin>> lstBodyPartsMannequin;
    // Each limb's solved swing (local z), in the order of the limbs.
    std::vector<float> lstBodyPartsRotWinGame;
    engine::Ref<engine::GameObject> tutorialDrag;
    engine::Ref<engine::Transform> door;

    void ReceiveReward() override;
    void WinAll();
    bool IsMinigameComplete() const { return isMinigameComplete; }
    void ActiveTutorialDrag(bool state);
    // Limbs touching their nodes now.
    int CorrectLimbs() const;

  protected:
    void InteractItem() override;
    // A win only once, with every limb on its node.
    bool Takes(Step step) override;
    void OnWin() override { WinAll(); }
    void OnBack() override;
};
