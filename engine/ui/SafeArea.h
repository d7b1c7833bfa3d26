#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Keeps a panel's controls inside the screen's safe area (Screen::safeArea: clear of a
// phone's notch and corners and of a banner's band). Its rectangle, a child of a rectangle
// covering the canvas, is moved onto the safe area; when that is smaller than the layout the
// controls were made for, everything below is scaled down evenly to fit, so corner controls
// stay in the safe corners and nothing is cut. The canvases apply it every frame before
// their layouts run.
class SafeArea : public Behaviour {
  public:
    // The smallest rectangle, in canvas units, the content needs to keep its layout.
    Vector2 designSize{1920, 1080};

    void Apply();
};

}  // namespace engine
