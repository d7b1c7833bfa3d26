#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in a UI rectangle. Graphics are what the pointer hits: the event system
// sends the pointer to the topmost enabled graphic that is an input target.
class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Set by a button's colour transition; drawn as color x tint.
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether the screen point falls on the graphic's rectangle.
    virtual bool Raycast(Vector2 screenPoint) const;
    // What the renderer draws: colour, tint and the canvas groups' opacity.
    Color DrawColor() const;
};

}  // namespace engine
