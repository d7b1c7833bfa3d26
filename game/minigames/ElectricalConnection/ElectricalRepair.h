#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/items/Items.h"

class ElectricalConnection;

// One switch of the switch board. Pressing it lights its lamp green and shows its numbered
// plate; a lit switch cannot be pressed again until a wrong press resets the board.
class ElectricalRepair : public Items {
  public:
    static constexpr const char* kLampName = "Lamp";

    engine::Ref<ElectricalConnection> electricalConnection;
    // This switch's plate, shown while it is lit.
    engine::Ref<engine::GameObject> tableElectric;
    // The switch's lamp; taken from the child "Lamp" when the switch is created.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // Its place in the board's list, which is the order it must be pressed in.
    int32_t idElectricalRepair = 0;

    void Init(int id) { idElectricalRepair = id; }
    // Retags the switch, colours its lamp and shows or hides its plate.
    void ActiveTableAndChangeColorBtn(const std::string& nameTag, engine::Color color, bool stateTableElec);

  protected:
    void Awake() override;
    void InteractItem() override;
};
