/*
 * Lays the row out in two passes over its active children. The first sets anchors and sizes and
 * adds up the widths; the row may then be resized to fit, and only after that does the second pass
 * read its width and place the children.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Rebuild() {
    auto* row = dynamic_cast<RectTransform*>(transform());
    if (!row) return;
    std::vector<RectTransform*> items;
    for (auto& child : gameObject()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform());
            rt && child->activeSelf() && !child->IsDestroyed())
            items.push_back(rt);

    float innerHeight = row->rect().height - padding.top - padding.bottom;
    float total = 0;
    for (RectTransform* item : items) {
        // Children hang from the row's top left corner, so the row's size never moves them.
        item->SetAnchorMin({0, 1});
        item->SetAnchorMax({0, 1});
        Vector2 size = item->rect().size();
        if (controlChildWidth) size.x = childWidth;
        if (controlChildHeight) size.y = innerHeight;
        item->SetSizeDelta(size);
        total += size.x;
    }
    // Spacing goes between children only: three of width 100 with spacing 10 need 320.
    if (!items.empty()) total += spacing * static_cast<float>(items.size() - 1);
    if (fitWidthToChildren)
        row->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, padding.left + total + padding.right);

    float innerWidth = row->rect().width - padding.left - padding.right;
    // With 400 inside the padding, a total of 320 and a fraction of 0.5, the line starts 40 past
    // the left padding.
    float x = padding.left + (innerWidth - total) * HorizontalFraction(childAlignment);
    for (RectTransform* item : items) {
        Vector2 size = item->rect().size();
        float top = padding.top + (innerHeight - size.y) * VerticalFractionFromTop(childAlignment);
        Vector2 pivot = item->pivot();
        // The position is that of the pivot, with y upwards from the top left corner: top 10,
        // height 40 and pivot 0.5 give y = -30.
        item->SetAnchoredPosition({x + pivot.x * size.x, -(top + (1 - pivot.y) * size.y)});
        x += size.x + spacing;
    }
}

}  // namespace engine
