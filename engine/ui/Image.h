#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Picture;

// A picture (or a plain colour without one) in a rectangle, optionally only partly drawn:
// a filled image shows the part given by its fill amount, a bar growing from one edge or a
// sector sweeping round from one side.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Values of fillOrigin for each method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::shared_ptr<Picture> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    // Radial sweeps run clockwise on screen unless this is false.
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    // Sizes the rectangle to the picture's pixels (anchors closed up on anchorMin).
    void SetNativeSize();
    // Whether the point of the rectangle at uv (0 at its bottom left, 1 at its top right) is
    // drawn: always for a simple image, only inside the filled part for a filled one.
    bool IsDrawnAt(Vector2 uv) const;

  private:
    float fillAmount_ = 1;
};

}  // namespace engine
