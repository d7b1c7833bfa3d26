#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/MiniGameInMap.h"

class RingSignal;
class ShadowRing;

enum class StatePivotTable { None = 0, Drag = 1, Rotate = 2 };

// The pivot table: loose rings are carried onto their outlines; once every outline holds its
// own ring the table turns to its second phase, where each tap turns a ring 60°. A ring's
// marks light green while they touch the same-numbered mark of a neighbour; 24 lit at once
// open the chest's lid. Backing out keeps the phase and where every ring lies.
class PivotTable : public MiniGameInMap {
  public:
    static constexpr int kLitToWin = 24;
    static constexpr float kWiggle = 30;
    static constexpr float kWiggleTime = 0.25f;
    static constexpr float kPhaseBlock = 0.5f;
    static constexpr float kLidTime = 1;

    StatePivotTable statePivotTable = StatePivotTable::Drag;
    std::vector<engine::Ref<ShadowRing>> shadowRingList;
    std::vector<engine::Ref<engine::GameObject>> lstRing;
    std::vector<engine::Ref<RingSignal>> lstRingSignal;
    engine::Ref<engine::GameObject> tutorialDrag;
    engine::Ref<engine::GameObject> tutorialRotate;
    engine::Ref<engine::GameObject> mainShadow;
    engine::Ref<engine::Transform> lidChest;
    std::vector<engine::Ref<engine::GameObject>> lstRingFake;

    void ReceiveReward() override;
    void ActiveListSignal(bool state);
    void OpenLidChest();
    bool CheckCorrectDrag() const;
    void ChangeFromDragToRotate();
    void ActiveTutorialDrag(bool state);
    void ActiveTutorialRotate(bool state);
    StatePivotTable GetStatePivotTable() const { return statePivotTable; }
    // The marks lit now.
    int LitSignals() const;

  protected:
    void InteractItem() override;
    // A win counts only with 24 marks lit, once.
    bool Takes(Step step) override;
    void OnWin() override;
    void OnBack() override;

  private:
    void ColourSignals(bool lit);
    // Counts backings out, so the phase change's end opens no table that was left meanwhile.
    int leaves_ = 0;
};
