#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// The on-screen stick for walking. Its own rectangle is the area that takes the finger (give
// it an input-target graphic, even a clear one); the background is the stick's base, a child
// of it, and the handle the knob inside the base.
//
// On press the base jumps to the finger and shows; the knob follows the finger up to the
// base's edge; on release the base hides and the values return to 0. While pinBase answers
// true the base stays where it is and stays shown (a tutorial teaching the stick at its place).
class FloatingJoystick : public Behaviour,
                         public IPointerDownHandler,
                         public IInitializePotentialDragHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
  public:
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    // How far the knob travels, as a share of the base's radius.
    float handleRange = 1;
    // Deflections below this share of the radius read as 0 (a resting thumb jitters).
    float deadZone = 0.1f;
    // Asked at each press and release, so whoever owns the reason to pin can drop it at any
    // moment; absent reads as false.
    std::function<bool()> pinBase;
    // Called on the press and on every drag of the stick.
    std::function<void()> onDrag;

    // Each in [-1, 1]; the pair never longer than 1.
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }
    // Lets go: values 0 and the knob centred (the base keeps its place and visibility).
    void ResetInput();

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

  private:
    bool Pinned() const { return pinBase && pinBase(); }
    void Follow(Vector2 screenPoint);
    Vector2 input_;
};

}  // namespace engine
