/*
 * Scrolls content within a viewport by drag, by glide and by normalized position. All three go
 * through MoveContent, which applies the move, corrects it at the limits and raises
 * onValueChanged. The drag handlers place the content, while LateUpdate derives a velocity from
 * how far it moved and spends that velocity once the drag ends.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::Extent(int axis, float& lo, float& hi) const {
    RectTransform* view = View();
    // Starts inside out so that the first corner sets both ends; taking all four corners also
    // covers turned or flipped content.
    lo = Mathf::Infinity;
    hi = -Mathf::Infinity;
    for (Vector3 corner : content->GetWorldCorners()) {
        float v = view->ScreenToLocal(Vector2(corner))[axis];
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
}

std::array<bool, 2> ScrollRect::MoveContent(Vector2 anchored) {
    std::array<bool, 2> hitLimit{false, false};
    RectTransform* c = content.get();
    Vector2 now = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (!Scrolls(axis)) anchored[axis] = now[axis];
    // The move is made first so that Extent can measure the content in its new place; the shift
    // below then undoes any excess. With a view of 0 to 100 and content now at 20 to 320, the
    // shift is -20.
    c->SetAnchoredPosition(anchored);
    Rect view = View()->rect();
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        float lo, hi;
        Extent(axis, lo, hi);
        float viewLo = view.min()[axis], viewHi = view.max()[axis];
        // Content that fits rests at the start (the left end of a row, the top of a column),
        // or in the middle when asked.
        if (hi - lo <= viewHi - viewLo) {
            shift[axis] = centreContentThatFits ? (viewLo + viewHi - lo - hi) / 2
                          : axis == 0           ? viewLo - lo
                                                : viewHi - hi;
        } else if (lo > viewLo) {
            shift[axis] = viewLo - lo;
        } else if (hi < viewHi) {
            shift[axis] = viewHi - hi;
        }
        // The tolerance keeps rounding noise from counting as a stop, which would end a glide.
        hitLimit[static_cast<size_t>(axis)] = std::fabs(shift[axis]) > 1e-4f;
    }
    // The viewport's space and the content's parent space are the same (the content is its child).
    if (shift != Vector2::zero()) c->SetAnchoredPosition(c->anchoredPosition() + shift);
    Vector2 moved = c->anchoredPosition();
    // Compared with the position on entry, so a push against a limit that leaves the content where
    // it was raises no event.
    if (!(moved == now)) onValueChanged.Invoke(normalizedPosition());
    return hitLimit;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 out;
    RectTransform* view = View();
    if (!content || !view) return out;
    Rect r = view->rect();
    for (int axis = 0; axis < 2; ++axis) {
        float lo, hi;
        Extent(axis, lo, hi);
        float room = (hi - lo) - r.size()[axis];
        // With a view of 0 to 100 and content from -50 to 250, the room is 200 and the position 50
        // / 200 = 0.25.
        out[axis] = room > 0 ? Mathf::Clamp01((r.min()[axis] - lo) / room) : 0;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* view = View();
    if (!content || !view) return;
    Rect r = view->rect();
    Vector2 anchored = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float lo, hi;
        Extent(axis, lo, hi);
        float room = std::max(0.0f, (hi - lo) - r.size()[axis]);
        // Inverts normalizedPosition: 0.25 of a room of 200 puts the content's low end 50 below
        // the view's. An axis that does not scroll is worked out too, but MoveContent discards it.
        float wantLo = r.min()[axis] - Mathf::Clamp01(position[axis]) * room;
        anchored[axis] += wantLo - lo;
    }
    MoveContent(anchored);
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content) return;
    dragging_ = true;
    velocity_ = Vector2::zero();
    pointerStart_ = View()->ScreenToLocal(eventData.position);
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content) return;
    Vector2 pointer = View()->ScreenToLocal(eventData.position);
    // Measured from the start of the drag, not from the last event, so errors do not add up and
    // content held at a limit moves again only when the pointer comes back to where it stopped.
    MoveContent(contentStart_ + (pointer - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    // Otherwise the first drag frame after enabling could take a velocity from a position recorded
    // long before.
    haveLastPosition_ = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // The UI moves on real time, so a paused game's menus still scroll.
    float dt = Time::unscaledDeltaTime();
    Vector2 position = c->anchoredPosition();
    if (dragging_ && haveLastPosition_ && dt > 0) {
        // Blends towards the newest speed: at dt = 0.02 its weight is 0.2. Holding still before
        // letting go therefore drains the velocity and leaves little glide.
        velocity_ = Vector2::Lerp(velocity_, (position - lastPosition_) / dt, dt * 10);
    } else if (!dragging_ && inertia && velocity_ != Vector2::zero() && dt > 0) {
        // Raising to dt makes the slowdown independent of frame rate: two frames of half a second
        // keep as much as one of a second.
        float keep = std::pow(decelerationRate, dt);
        velocity_ *= keep;
        // Decay alone only approaches zero; cutting off slow speeds ends the glide and lets the
        // settling step below run.
        for (int axis = 0; axis < 2; ++axis)
            if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        auto hit = MoveContent(position + velocity_ * dt);
        for (int axis = 0; axis < 2; ++axis)
            if (hit[static_cast<size_t>(axis)]) velocity_[axis] = 0;
    } else if (!inertia) {
        // Drops the speed measured during a drag once it is over.
        velocity_ = Vector2::zero();
    }
    // Content that grew or shrank since (cards added) settles where it belongs.
    if (!dragging_ && velocity_ == Vector2::zero() && centreContentThatFits)
        MoveContent(c->anchoredPosition());
    // Read again, since the steps above may have moved the content; the next frame's speed must
    // start from here.
    lastPosition_ = c->anchoredPosition();
    haveLastPosition_ = true;
}

}  // namespace engine
