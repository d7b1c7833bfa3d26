#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Scales a root canvas so that layouts made for the reference resolution fit any screen.
// Changes to the fields take effect at the next frame or at Canvas::Refresh.
class CanvasScaler : public Behaviour {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    // 0 follows the width only, 1 the height only, 0.5 both equally.
    float matchWidthOrHeight = 0.5f;
    // The factor of ConstantPixelSize.
    float scaleFactor = 1;

    float FactorFor(Vector2 screenSize) const;
    // 2 to the power of the blend (by `match`) of log2(width / reference width) and
    // log2(height / reference height). Sizes that are not positive give 1.
    static float ScaleFactorFor(Vector2 screenSize, Vector2 reference, float match);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
