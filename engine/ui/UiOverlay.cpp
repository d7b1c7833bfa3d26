#include "engine/ui/UiOverlay.h"

#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace engine {

UiOverlay::UiOverlay() {
    // The painter holds nothing of this module: it lives as long as the renderer, which goes
    // with the runtime.
    Renderer::Current().AddOverlayPainter([](FrameGeometry& overlay) { UiPainter(overlay).PaintCanvases(); });
}

}  // namespace engine
