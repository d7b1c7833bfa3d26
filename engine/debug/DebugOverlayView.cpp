/*
 * Wraps the frame and view in a DebugDraw for the overlay's painters, adding nothing when the
 * overlay is absent or hidden.
 */
#include "engine/debug/DebugOverlayView.h"

#include "engine/debug/DebugDraw.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void DebugOverlayView::Collect(RenderFrame& frame, const RenderView& view) const {
    if (DebugOverlay* overlay = Runtime::Current().Find<DebugOverlay>(); overlay && overlay->visible())
        overlay->Paint(DebugDraw(frame, view));
}

}  // namespace engine
