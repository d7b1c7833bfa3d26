#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;

// A screen-space overlay: the root of a UI tree, drawn over the 3-D view. A root canvas (one
// with no canvas above it) covers the screen: its rectangle is the screen size divided by the
// scale factor, its scale is the factor, so its descendants' world positions are screen pixels.
// Children draw in child order, the last on top; root canvases draw by sort order (higher on
// top; equal orders in the order they were enabled). A canvas below another canvas is part of
// that canvas's tree and its own sort order is not used.
class Canvas : public Behaviour {
  public:
    int sortingOrder = 0;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The scaler's factor on this screen (1 without a scaler).
    float scaleFactor() const;
    // Covers the current screen again (a root canvas on a scene root; others do nothing).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    // Enabled root canvases, back to front.
    static std::vector<Canvas*> RootCanvases();
    // Lays every root canvas out for the screen, then its layout groups (inner before outer).
    // The event system does this before each dispatch, the renderer before drawing.
    static void UpdateCanvases();
};

}  // namespace engine
