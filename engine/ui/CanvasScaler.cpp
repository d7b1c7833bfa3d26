/*
 * Turns a screen size into the factor a canvas is scaled by, and refreshes the canvas on the same
 * object when the scaler is enabled or disabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Doubling the width alone at match 0.5 gives logs 1 and 0, blended to 0.5: a factor of about
    // 1.41.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

float CanvasScaler::FactorFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    return ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
}

void CanvasScaler::OnEnable() {
    if (auto* c = GetComponent<Canvas>()) c->Refresh();
}
void CanvasScaler::OnDisable() {
    if (auto* c = GetComponent<Canvas>()) c->Refresh();
}

}  // namespace engine
