#pragma once

namespace engine {
class RectTransform;
}

class RectTransformExtensions {
  public:
    // The height of the element's rectangle, in reference pixels.
    static float GetHeight(const engine::RectTransform* rect);
};
