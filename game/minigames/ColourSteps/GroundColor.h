#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/TickBehaviour.h"

class ChooseTheRightSteps;

// One coloured floor tile of the colour steps, a trigger over the tile: while the player
// stands in it, it tells the game which colour the player is on.
class GroundColor : public TickBehaviour {
  public:
    // The index of this tile's colour in the game's colour list.
    int32_t IdGround = 0;
    engine::Ref<ChooseTheRightSteps> chooseTheRightSteps;
    // The tile's face; taken on the first frame.
    engine::Ref<engine::MeshRenderer> meshRenderer;

    // Colours the tile with entry `colorDefault` of `colors`, or with its own entry when
    // `colorDefault` is 0.
    void SetColorGround(const std::vector<engine::Color>& colors, int colorDefault);

  protected:
    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
