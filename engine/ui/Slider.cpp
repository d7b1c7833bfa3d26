/*
 * Keeps one stored value and shows it by moving the anchors of the fill and the handle within
 * their parents. Pointer input is converted to a fraction of the track, then to a value through
 * SetNormalizedValue, so it is clamped and notified like a value set from code. Direction only
 * affects the conversion between fraction and place.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // The bounds are sorted, so a range with minValue above maxValue also works.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    // Clamped again on reading, because the range and wholeNumbers are public fields that can
    // change after the value was stored.
    return ClampValue(value_);
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float before = value();
    value_ = ClampValue(v);
    UpdateVisuals();
    // The value and the visuals are already updated here, so a listener that reads the slider sees
    // the new state. Setting a value that clamps to the current one raises nothing.
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to compute.
    if (minValue == maxValue) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(minValue, maxValue, t));
}

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

RectTransform* Slider::Track() const {
    // The handle's parent is preferred; the fill's is used when there is no handle or its parent
    // is not a RectTransform.
    for (RectTransform* part : {handleRect.get(), fillRect.get()})
        if (part)
            if (auto* track = dynamic_cast<RectTransform*>(part->parent())) return track;
    return nullptr;
}

void Slider::UpdateVisuals() {
    int a = axis();
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The anchors on the other axis
        // keep their values.
        lo[a] = reversed() ? 1 - t : 0;
        hi[a] = reversed() ? 1 : t;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        lo[a] = hi[a] = reversed() ? 1 - t : t;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    grabOffset_ = 0;
    RectTransform* handle = handleRect.get();
    RectTransform* track = Track();
    if (handle && track && handle->ContainsScreenPoint(eventData.position)) {
        // A press on the handle only records the distance from its centre and leaves the value
        // alone until a drag. A press elsewhere keeps the offset at 0 and moves the value at once.
        grabOffset_ = track->ScreenToLocal(eventData.position)[axis()] -
                      track->ScreenToLocal(handle->WorldCenter())[axis()];
        return;
    }
    FollowPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) FollowPointer(eventData.position);
}

void Slider::FollowPointer(Vector2 screenPoint) {
    RectTransform* track = Track();
    if (!track) return;
    int a = axis();
    Rect r = track->rect();
    float size = r.size()[a];
    if (size <= 0) return;
    // On a track from -100 to 100, a pointer at 25 with a grab offset of 5 gives (25 - 5 + 100) /
    // 200 = 0.6, or 0.4 when reversed. Beyond the ends it stays at 0 or 1.
    float t = Mathf::Clamp01((track->ScreenToLocal(screenPoint)[a] - grabOffset_ - r.min()[a]) / size);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

}  // namespace engine
