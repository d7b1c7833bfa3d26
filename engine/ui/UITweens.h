#pragma once
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

// Tween shortcuts for the UI, made like any other tween (game time, OutQuad, tuned through
// the handle). Each targets its component, so destroying it ends the tween quietly. A null
// component is logged and an ended tween comes back, so a caller's chain still runs.
namespace UITweens {

// A group's alpha.
TweenPtr Fade(CanvasGroup* group, float end, float duration);
// A graphic's colour alpha.
TweenPtr Fade(Graphic* graphic, float end, float duration);
TweenPtr FillAmount(Image* image, float end, float duration);
// All four channels of a graphic's colour.
TweenPtr Color(Graphic* graphic, engine::Color end, float duration);

}  // namespace UITweens
}  // namespace engine
