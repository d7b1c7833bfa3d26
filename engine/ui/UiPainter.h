#pragma once
#include <optional>

#include "engine/math/Rect.h"

namespace engine {

class GameObject;
class Image;
class Text;
struct FrameGeometry;

// Turns the UI into triangles in screen pixels: root canvases in sort order, each tree
// depth first in child order so that later siblings cover earlier ones; images as quads (a
// filled image only its filled part), texts as glyph quads in their runs' colours, all with
// their canvas groups' opacity, clipped by the masks above them.
class UiPainter {
  public:
    explicit UiPainter(FrameGeometry& out) : out_(out) {}
    void PaintCanvases();
    void Paint(const GameObject& go, std::optional<Rect> clip);
    void PaintImage(const Image& image, const std::optional<Rect>& clip);
    void PaintText(const Text& text, const std::optional<Rect>& clip);

  private:
    FrameGeometry& out_;
};

}  // namespace engine
