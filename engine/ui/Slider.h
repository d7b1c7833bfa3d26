#pragma once
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value in a range, set by pressing or dragging along the slider's track. The fill grows
// from the start of the track to the value; the handle sits at the value. The track is the
// handle's parent rectangle (else the fill's parent).
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // The range; the value is kept inside it.
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    // Raised with the new value whenever it changes (not by SetValueWithoutNotify).
    Event<float> onValueChanged;

    float value() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    int axis() const;
    bool reversed() const;
    void FollowPointer(Vector2 screenPoint);

    float value_ = 0;
    // Where on the handle it was grabbed, so that grabbing it off-centre does not make it jump.
    float grabOffset_ = 0;
};

}  // namespace engine
