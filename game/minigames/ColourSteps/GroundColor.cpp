/*
 * Tells the step checker which tile the player stands on or leaves, and paints the tile from a
 * colour list; without a checker or a material the matching part does nothing.
 */
#include "game/minigames/ColourSteps/GroundColor.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/ColourSteps/ChooseTheRightSteps.h"

void GroundColor::Start() {
    TickBehaviour::Start();
    if (!meshRenderer) meshRenderer = GetComponentInChildren<engine::MeshRenderer>();
}

void GroundColor::OnTriggerStay(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Player") && chooseTheRightSteps)
        chooseTheRightSteps->CheckCorrect(IdGround);
}

void GroundColor::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Player") && chooseTheRightSteps)
        chooseTheRightSteps->OutGround(IdGround);
}

void GroundColor::SetColorGround(const std::vector<engine::Color>& colors, int colorDefault) {
    // With IdGround 3, a default of 0 picks entry 3 and a default of 2 picks entry 2, so entry 0
    // shows only on a tile whose IdGround is 0.
    const int id = colorDefault == 0 ? IdGround : colorDefault;
    if (id < 0 || static_cast<size_t>(id) >= colors.size() || !meshRenderer || !meshRenderer->material)
        return;
    meshRenderer->material->color = colors[static_cast<size_t>(id)];
}
