#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// Text standing in the world (a score board, a lock's digits), in its object's x-y plane,
// read from the side its forward points away from, like a quad. Colour mark-up applies as in
// UI texts. `characterSize` is the height of a line in world units.
class TextLabel : public RenderComponent {
  public:
    std::string text;
    Color color = Color::white();
    float characterSize = 0.25f;
    // Where the object's origin sits in the text block.
    TextAnchor anchor = TextAnchor::MiddleCenter;

    void Collect(RenderFrame& frame, const RenderView& view) const override;
};

}  // namespace engine
