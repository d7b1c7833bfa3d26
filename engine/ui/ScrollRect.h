#pragma once
#include <array>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// A scrolling row (or column): dragging moves the content inside the viewport, never past
// its ends, and a flick glides on and slows down. The content must be a child of the
// viewport; give the viewport a RectMask so what is scrolled out takes no taps. A tap on a
// card in the row still clicks it; once the finger has moved the drag threshold, the row
// scrolls and the card's click is called off.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    Ref<RectTransform> content;
    // Its own rectangle when left empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    // Content narrower than the view sits in its middle instead of at its start.
    bool centreContentThatFits = false;
    // The share of its speed a glide keeps after one second.
    float decelerationRate = 0.135f;
    // Raised with the normalized position whenever the content moves.
    Event<Vector2> onValueChanged;

    // 0 shows the content's left (bottom) end, 1 its right (top) end; 0 when it all fits.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    RectTransform* View() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    // The content's extent in the viewport's space, per axis.
    void Extent(int axis, float& lo, float& hi) const;
    // Moves the content (only along the scrolling axes), kept inside its limits; returns, per
    // axis, whether it was stopped at a limit.
    std::array<bool, 2> MoveContent(Vector2 anchored);

    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_, velocity_, lastPosition_;
    bool haveLastPosition_ = false;
};

}  // namespace engine
