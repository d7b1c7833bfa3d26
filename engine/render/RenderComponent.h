#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

class RenderFrame;
struct RenderView;

// Something the renderer draws or lights with. While enabled and active it is on the
// renderer's list, and each drawn frame asks it to add what it contributes.
class RenderComponent : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
    // Adds this frame's draws, lights or effects, as seen from `view`.
    virtual void Collect(RenderFrame& frame, const RenderView& view) const = 0;
};

}  // namespace engine
