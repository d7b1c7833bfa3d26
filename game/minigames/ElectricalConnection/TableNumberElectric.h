#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/kernel/TickBehaviour.h"

// A numbered plate over a switch, shown while its switch is lit: it tells the player which
// place in the order that switch took.
class TableNumberElectric : public TickBehaviour {
  public:
    engine::Ref<engine::TextLabel> txtNumber;
    // The plate's face; taken from the object when it is created.
    engine::Ref<engine::MeshRenderer> meshRenderer;

    // Writes the number and colours the plate.
    void Init(int number, engine::Color color);

  protected:
    void Awake() override;
};
