/*
 * Fits a rectangle to the part of its parent that lies in the screen's safe area. Apply intersects
 * the two in screen pixels, converts the result to the parent's units, then sets placement and
 * scale together. It returns without changing anything when the parent is no RectTransform or
 * either area is empty.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Apply() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    auto* parent = self ? dynamic_cast<RectTransform*>(self->parent()) : nullptr;
    if (!parent) return;
    const auto corners = parent->GetWorldCorners();
    const Rect area = Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    if (area.width <= 0 || area.height <= 0) return;
    const Rect safe = Screen::safeArea();
    const Rect inside = Rect::MinMax(std::max(safe.xMin(), area.xMin()), std::max(safe.yMin(), area.yMin()),
                                     std::min(safe.xMax(), area.xMax()), std::min(safe.yMax(), area.yMax()));
    if (inside.width <= 0 || inside.height <= 0) return;
    // Canvas units per pixel, from the parent's own rectangle.
    const Vector2 perPixel(parent->rect().width / area.width, parent->rect().height / area.height);
    const Vector2 size(inside.width * perPixel.x, inside.height * perPixel.y);
    // Never above 1, so content is not enlarged. A safe size of 1600 by 900 for a 1920 by 1080
    // design gives 0.833.
    const float fit =
        std::min({1.0f, size.x / std::max(1.0f, designSize.x), size.y / std::max(1.0f, designSize.y)});
    const Vector2 centre = area.Normalized(inside.center());
    // Dividing the size by fit cancels the scale set next: the rectangle still covers the safe
    // area on screen, while its children see at least designSize.
    self->Place(centre, centre, {0.5f, 0.5f}, {0, 0}, size * (1 / fit));
    self->SetLocalScale({fit, fit, 1});
}

}  // namespace engine
