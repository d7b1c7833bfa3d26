/*
 * Decides which points of an image's rectangle are drawn, and can size that rectangle to its
 * picture. SetFillAmount stores a clamped share, which IsDrawnAt compares with a point's uv:
 * directly for the two bars, as an angle from RadialStart's edge for the sweep. A simple image
 * skips the fill settings altogether.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Picture.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The edge direction a radial fill starts from, seen from the centre.
Vector2 RadialStart(int origin) {
    switch (static_cast<Image::Origin360>(origin)) {
        case Image::Origin360::Right:
            return {1, 0};
        case Image::Origin360::Top:
            return {0, 1};
        case Image::Origin360::Left:
            return {-1, 0};
        default:
            return {0, -1};
    }
}
}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // Size is the anchors' span plus sizeDelta, so the span must be closed for sizeDelta alone to
    // be the picture's size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite->nativeSize());
}

bool Image::IsDrawnAt(Vector2 uv) const {
    if (type == Type::Simple) return true;
    if (fillAmount_ >= 1) return true;
    if (fillAmount_ <= 0) return false;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return fillOrigin == static_cast<int>(OriginHorizontal::Right) ? uv.x >= 1 - fillAmount_
                                                                           : uv.x <= fillAmount_;
        case FillMethod::Vertical:
            return fillOrigin == static_cast<int>(OriginVertical::Top) ? uv.y >= 1 - fillAmount_
                                                                       : uv.y <= fillAmount_;
        case FillMethod::Radial360: {
            Vector2 v = uv - Vector2(0.5f, 0.5f);
            // The centre has no direction to measure, so it counts as drawn at any partial fill.
            if (v.sqrMagnitude() < 1e-12f) return true;
            Vector2 s = RadialStart(fillOrigin);
            // The counter-clockwise angle from the start edge to the point, in [0, 2 pi).
            float ccw = std::atan2(s.x * v.y - s.y * v.x, Vector2::Dot(s, v));
            // Clockwise from Top, the middle of the right edge has ccw = -pi/2, so its angle is
            // pi/2 and it is drawn from a fill of 0.25.
            float angle = fillClockwise ? -ccw : ccw;
            if (angle < 0) angle += 2 * Mathf::PI;
            return angle <= fillAmount_ * 2 * Mathf::PI;
        }
    }
    return true;
}

}  // namespace engine
