#pragma once

namespace engine {

// The UI's part in each drawn frame (a runtime module, made by the first canvas enabled):
// it gives the renderer an overlay painter that turns the root canvases into the frame's
// screen-space triangles, so the renderer draws the UI without knowing what a canvas is.
class UiOverlay {
  public:
    UiOverlay();
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;
};

}  // namespace engine
