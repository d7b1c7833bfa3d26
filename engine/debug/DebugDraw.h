#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderFrame;
struct RenderView;

// What a debug overlay painter draws with: lines in the world, a constant width on screen
// whatever their distance, over the scene.
class DebugDraw {
  public:
    DebugDraw(RenderFrame& frame, const RenderView& view) : frame_(frame), view_(view) {}
    // `pixels` wide on screen.
    void Line(Vector3 from, Vector3 to, Color color, float pixels = 2) const;
    // A small upright cross at a point.
    void Cross(Vector3 at, float size, Color color) const;
    // Lines of text on the screen, `pixels` a line, the block's top left `fromTopLeft`
    // pixels in from the screen's top left, over everything else.
    void Text(Vector2 fromTopLeft, const std::string& text, Color color, float pixels = 16) const;
    const RenderView& view() const { return view_; }

  private:
    RenderFrame& frame_;
    const RenderView& view_;
};

}  // namespace engine
