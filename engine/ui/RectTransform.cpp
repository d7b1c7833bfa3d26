/*
 * Derives rectangles and anchored positions from the anchors, pivot, size delta and the local
 * position kept by Transform. A rectangle's size depends on its parent's, so rect() climbs the
 * chain of parents, while an anchored position is the local position less a reference point in the
 * parent's rectangle. Changes of anchors, pivot or size therefore go through Reshape, which notes
 * the anchored positions of the whole subtree, applies the change and writes them back.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

void CollectRects(RectTransform* rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(rt, rt->anchoredPosition());
    // A plain transform in between ends the chain: what is below it does not follow our rectangle.
    for (auto& child : rt->gameObject()->children())
        if (auto* c = dynamic_cast<RectTransform*>(child->transform())) CollectRects(c, out);
}
}  // namespace

Rect RectTransform::ParentRect() const {
    auto* p = dynamic_cast<RectTransform*>(parent());
    return p ? p->rect() : Rect();
}

// The pivot picks the point between the two anchors. In a parent spanning -100 to 100, anchors 0
// and 1 with pivot 0.5 give fraction 0.5 and so 0; both anchors at 1 give 100.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Mul(anchor, pr.size());
}

Rect RectTransform::rect() const {
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180; with
    // pivot 0.5 the rectangle starts at -90.
    Vector2 size = Mul(anchorMax_ - anchorMin_, ParentRect().size()) + sizeDelta_;
    return Rect(-Mul(pivot_, size), size);
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Vector2 local = AnchorReference() + v;
    Vector3 now = localPosition();
    if (Vector2(now) == local) return;
    // Depth is carried over, since anchoring works on x and y alone.
    SetLocalPosition({local.x, local.y, now.z});
}

template <class F>
void RectTransform::Reshape(F&& change) {
    std::vector<std::pair<RectTransform*, Vector2>> held;
    // Has to happen before the change, because anchored positions are computed from the rectangles
    // it alters. A child at local 90, anchored to the right edge at 100, holds -10; when that edge
    // moves to 150 the child is put at 140.
    CollectRects(this, held);
    change();
    for (auto& [rt, anchored] : held) rt->SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    Reshape([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    Reshape([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    Reshape([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    Reshape([&] { sizeDelta_ = v; });
}

void RectTransform::Place(Vector2 aMin, Vector2 aMax, Vector2 p, Vector2 anchored, Vector2 size) {
    // One Reshape covers all four values, so the subtree is walked once. The anchored position is
    // set afterwards because Reshape restores the old one.
    if (!(aMin == anchorMin_ && aMax == anchorMax_ && p == pivot_ && size == sizeDelta_)) {
        Reshape([&] {
            anchorMin_ = aMin;
            anchorMax_ = aMax;
            pivot_ = p;
            sizeDelta_ = size;
        });
    }
    SetAnchoredPosition(anchored);
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    // With the pivot at the centre, the anchored position is half the difference of the insets.
    Place({0, 0}, {1, 1}, {0.5f, 0.5f}, (insetMin - insetMax) * 0.5f, -(insetMin + insetMax));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = sizeDelta_;
    // Subtracts what the anchors already span: anchors half of a 200 wide parent apart give 100,
    // so a size of 160 needs a delta of 60.
    delta[i] = size - (anchorMax_[i] - anchorMin_[i]) * ParentRect().size()[i];
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin()}), TransformPoint({r.xMin(), r.yMax()}),
            TransformPoint({r.xMax(), r.yMax()}), TransformPoint({r.xMax(), r.yMin()})};
}

Vector2 RectTransform::WorldCenter() const {
    return Vector2(TransformPoint(Vector3(rect().center())));
}

Vector2 RectTransform::ScreenToLocal(Vector2 p) const {
    return Vector2(InverseTransformPoint(Vector3(p)));
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    // A rectangle scaled to nothing on an axis covers no point at all.
    Vector3 s = lossyScale();
    if (s.x == 0 || s.y == 0) return false;
    return rect().Contains(ScreenToLocal(p));
}

}  // namespace engine
