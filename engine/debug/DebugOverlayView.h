#pragma once
#include "engine/render/RenderComponent.h"

namespace engine {

// The overlay's place in the renderer's list: on a hidden object that lives through scene
// loads while the overlay is up.
class DebugOverlayView : public RenderComponent {
  public:
    void Collect(RenderFrame& frame, const RenderView& view) const override;
};

}  // namespace engine
