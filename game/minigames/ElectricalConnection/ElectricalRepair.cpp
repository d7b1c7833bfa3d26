/*
 * Handles one switch of the board. A press reports its id and then puts the switch in its lit,
 * untagged state; the board uses the same state change to put switches out or to light them all
 * for a paid hint.
 */
#include "game/minigames/ElectricalConnection/ElectricalRepair.h"

#include "engine//scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/minigames/ElectricalConnection/ElectricalConnection.h"

void ElectricalRepair::Awake() {
    Items::Awake();
    // A lamp assigned beforehand is kept; the child is only a fallback.
    if (meshRenderer) return;
    if (engine::Transform* lamp = transform()->Find(kLampName))
        meshRenderer = lamp->gameObject()->GetComponent<engine::MeshRenderer>();
}

void ElectricalRepair::InteractItem() {
    Items::InteractItem();
    AudioManager::PlaySoundOne("Button3D");
    // The board is told first, as a wrong press makes it put the others out; this switch then
    // lights whatever the verdict.
    if (electricalConnection) electricalConnection->AddNumberCheckFixElectric(idElectricalRepair);
    ActiveTableAndChangeColorBtn("Untagged", ElectricalConnection::kLit, true);
}

void ElectricalRepair::ActiveTableAndChangeColorBtn(const std::string& nameTag, engine::Color color,
                                                    bool stateTableElec) {
    ObjectExtensions::SetTagObject(gameObject(), nameTag);
    if (meshRenderer && meshRenderer->material) {
        // The lamp glows in its colour, so a lit switch reads from across the room.
        meshRenderer->material->color = color;
        meshRenderer->material->emission = color * 0.8f;
    }
    ObjectExtensions::ActiveObj(tableElectric, stateTableElec);
}
