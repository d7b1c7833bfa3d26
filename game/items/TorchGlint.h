#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "game/kernel/TickBehaviour.h"

// A glint on something small and precious that the player's torch catches: its sparks show
// only where the torch's beam reaches them, and not at all before there is a torch (the
// player is made after the map). The torch is looked for by its name, "Torch", now and then.
class TorchGlint : public TickBehaviour {
  public:
    static constexpr const char* kTorchName = "Torch";

    engine::Ref<engine::ParticleEmitter> sparkle;

    void OnUpdate() override;
    void OnSlowUpdate() override;

  private:
    engine::Ref<engine::Light> torch_;
};
