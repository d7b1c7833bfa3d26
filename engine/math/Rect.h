#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: position is its minimum corner (bottom left, y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included, so a point on the border of two touching rectangles hits both.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    // Where p lies inside, 0 at the minimum corner and 1 at the maximum (not clamped).
    constexpr Vector2 Normalized(Vector2 p) const {
        return {width != 0 ? (p.x - x) / width : 0.0f, height != 0 ? (p.y - y) / height : 0.0f};
    }
    bool operator==(const Rect& o) const { return position() == o.position() && size() == o.size(); }
};

}  // namespace engine
