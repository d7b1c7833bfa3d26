#pragma once
#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace engine {

// The placement of a UI object inside its parent's rectangle. Under an overlay canvas, world
// space is screen pixels from the bottom left, so world corners are screen positions.
//
// The anchors are fractions of the parent's rectangle; the pivot is the fraction of this
// rectangle that sits at the anchored position. The size is the anchors' span plus sizeDelta.
// The local position stays the source of truth (transform tweens and re-parenting move it),
// and anchoredPosition is read from it: a changed parent rectangle moves the children so that
// their anchored positions hold, as a resized panel keeps its corner buttons in their corners.
// A new rectangle sits at its parent's local origin, which is the centre of a parent whose
// pivot is centred (the default).
class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // All five at once, for layouts written in one line.
    void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
               Vector2 sizeDelta);
    // Covers the parent's rectangle, inset by the given margins (left, bottom) and (right, top).
    void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});
    // Makes the rectangle this size along one axis without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space: the pivot is at the origin.
    Rect rect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    Vector2 WorldCenter() const;
    // A screen (world) point in this rectangle's local space, and whether it falls inside.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

  private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Runs a change of shape while this rectangle and every rectangle below it keep their
    // anchored positions.
    template <class F>
    void Reshape(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
