#pragma once
#include "engine/render/TextAnchor.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;

// Lines its active child rectangles up from left to right, in child order. The canvases run
// it every frame before input and drawing; Rebuild does it at once.
class HorizontalLayoutGroup : public Behaviour {
  public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    float spacing = 0;
    // Where the children sit across the row (upper, middle, lower) and, when they need less
    // than the row's width, where the line of them sits (left, centre, right).
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Gives every child this width instead of keeping its own.
    bool controlChildWidth = false;
    float childWidth = 100;
    // Gives every child the row's height inside the padding.
    bool controlChildHeight = false;
    // Makes the row exactly as wide as its children need (a scroll row's content).
    bool fitWidthToChildren = false;

    void Rebuild();
};

}  // namespace engine
