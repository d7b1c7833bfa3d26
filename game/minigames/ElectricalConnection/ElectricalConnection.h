#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Transform.h"
#include "game/minigames/ElectricalConnection/ElectricalRepair.h"
#include "game/minigames/ElectricalConnection/TableNumberElectric.h"
#include "game/minigames/MiniGameInMap.h"

// The switch board: its switches must be pressed in the order of their list. A press out of
// order shows "Wrong" and starts a new attempt with the switch just pressed; the check runs
// from the third press of an attempt on, or at the second when it is the first switch, so a
// wrong first pair is only caught by the press after it. Every switch pressed in order opens
// the door and the display reads "Pass". Only a paid hint reaches it as a mini-game.
class ElectricalConnection : public MiniGameInMap {
  public:
    static constexpr float kDoorTime = 2.5f;
    static constexpr engine::Color kLit{0, 1, 0, 1};
    static constexpr engine::Color kUnlit{1, 0, 0, 1};

    // The plates' colours, by plate.
    std::vector<engine::Color> lstColorTableElectric;
    std::vector<engine::Ref<TableNumberElectric>> lstTableNumberElectric;
    // In the order they must be pressed.
    std::vector<engine::Ref<ElectricalRepair>> lstElectricalRepair;
    engine::Ref<engine::TextLabel> txtCheckWrondAndPass;
    engine::Ref<engine::Transform> door;
    // The door's open angle about its local vertical axis.
    float rotY = 90;
    // The correct order, 0 .. n - 1, and the switches pressed in the attempt under way.
    std::vector<int32_t> lstNumberElectric;
    std::vector<int32_t> lstNumberCheckElectric;
    int32_t numCheckCurrent = 0;

    // Numbers and colours the plates and hides them, and tells each switch its place.
    void InitTableElectric();
    // A switch was pressed: the order rule.
    void AddNumberCheckFixElectric(int number);
    // At the first place where the attempt leaves the correct order, every other switch goes
    // dark, "Wrong" shows and the attempt starts again from the switch just pressed.
    void ResetElectricRepair();
    void CorrectAll();
    // A colour that is all zero shows as white.
    void OnchangedTextCheckWrongAndPass(const std::string& content, engine::Color color);
    // Lights every switch and opens the door, from any state.
    void ReceiveReward() override;

    // Whether an attempt of `presses` presses whose last one was switch `pressed` is checked.
    static bool AttemptIsChecked(size_t presses, int pressed) {
        return presses > 2 || (presses > 1 && pressed == 0);
    }

  protected:
    void Start() override;
};
