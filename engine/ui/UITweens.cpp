/*
 * Builds tweens that read and write one property of a UI component through a getter and a setter,
 * with the component itself as the tween's target. The lambdas hold the raw pointer, so they rely
 * on the tween ending together with its target. A null component is turned away before a lambda
 * can capture it.
 */
#include "engine/ui/UITweens.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::UITweens {
namespace {
TweenPtr Missing(const char* what) {
    Log::Error(std::string("UITweens.") + what + ": the component is missing");
    // With no target, a constant getter and an empty setter, this tween has no component to touch,
    // even if it were stepped.
    auto t = Tweens::To(
        nullptr, [] { return 0.0f; }, [](float) {}, 0, 0);
    t->Kill();
    return t;
}
}  // namespace

TweenPtr Fade(CanvasGroup* group, float end, float duration) {
    if (!group) return Missing("Fade");
    return Tweens::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, end, duration);
}

TweenPtr Fade(Graphic* graphic, float end, float duration) {
    if (!graphic) return Missing("Fade");
    return Tweens::To(
        graphic, [graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, end,
        duration);
}

TweenPtr FillAmount(Image* image, float end, float duration) {
    if (!image) return Missing("FillAmount");
    return Tweens::To(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, end,
        duration);
}

TweenPtr Color(Graphic* graphic, engine::Color end, float duration) {
    if (!graphic) return Missing("Color");
    return Tweens::To(
        graphic, [graphic] { return graphic->color; }, [graphic](engine::Color c) { graphic->color = c; },
        end, duration);
}

}  // namespace engine::UITweens
