#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/TickBehaviour.h"

class WeightBalance;

// A balloon under the beam's end. The nail on the beam reaching it pops it, and whoever's drop
// tipped the beam that far has lost.
class Balloon : public TickBehaviour {
  public:
    engine::Ref<::WeightBalance> weightBalance;
    engine::Ref<engine::GameObject> vfxExploBalloon;
    engine::Ref<engine::MeshRenderer> meshBalloon;

    void ResetBallon();
    void SetMeshRenderBalloon(bool _stage);
    bool Popped() const;

    void OnTriggerEnter(engine::Collider* other) override;

  protected:
    void Awake() override;
};
