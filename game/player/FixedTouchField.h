#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "game/kernel/TickBehaviour.h"

// The invisible look area of the HUD: how far the finger that went down on it moved since the
// previous frame, in screen pixels. Its object needs an input-target graphic (a clear image).
class FixedTouchField : public TickBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    engine::Vector2 TouchDist;
    engine::Vector2 pointerOld;
    int pointerId = -1;
    bool pressed = false;

    // A controller's right stick pushed fully turns the view as a drag of this many pixels a
    // second would.
    static constexpr float kStickLookSpeed = 1200;

    // Lets go of the current touch (the HUD hiding its controls).
    void StopTouch();

    void OnUpdate() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  private:
    // The captured mouse's and the right stick's look this frame, in pixels.
    static engine::Vector2 DeviceLook();
};
