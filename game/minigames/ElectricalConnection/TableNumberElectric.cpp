/*
 * Fills in one plate: the number goes to its label and the colour to its material, and a part that
 * is not there is skipped.
 */
#include "game/minigames/ElectricalConnection/TableNumberElectric.h"

#include <string>

#include "engine/scene/GameObject.h"

void TableNumberElectric::Awake() {
    TickBehaviour::Awake();
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
}

void TableNumberElectric::Init(int number, engine::Color color) {
    if (txtNumber) txtNumber->text = std::to_string(number);
    if (meshRenderer && meshRenderer->material) meshRenderer->material->color = color;
}
