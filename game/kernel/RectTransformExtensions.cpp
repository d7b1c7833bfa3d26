/*
 * Reads an element's height, throwing MissingReference when the rectangle is null or destroyed
 * instead of returning a number.
 */
#include "game/kernel/RectTransformExtensions.h"

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

float RectTransformExtensions::GetHeight(const engine::RectTransform* rect) {
    if (!engine::Alive(rect))
        throw engine::MissingReference("RectTransformExtensions.GetHeight: the rectangle is missing");
    return rect->rect().height;
}
