/*
 * Sets or animates a switch's fill and knob together. The fill amount is the only on/off state:
 * SetFill reads it to pick the opposite target and passes that to Refill.
 */
#include "game/ui/BtnStSoundMusic.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

void BtnStSoundMusic::Init(bool value) {
    if (imgFill) imgFill->SetFillAmount(value ? 1.0f : 0.0f);
    if (rectHandleArea)
        rectHandleArea->SetLocalPosition({value ? std::fabs(valueChanged) : valueChanged, 0, 0});
}

void BtnStSoundMusic::SetFill(std::function<void()> comple) {
    // Only an exact 0 counts as off, so a call while the fill is still moving heads for off.
    const bool off = imgFill && imgFill->fillAmount() == 0;
    Refill(off ? 1.0f : 0.0f, std::move(comple));
}

void BtnStSoundMusic::Refill(float value, std::function<void()> comple) {
    if (imgFill) engine::UITweens::FillAmount(imgFill.get(), value, kSwitchTime)->SetUpdate(true);
    // With valueChanged at -40, a value of 0 sends the knob to -40 and 1 sends it to 40.
    const float x = value == 0 ? valueChanged : std::fabs(valueChanged);
    engine::Tweens::LocalMoveX(rectHandleArea.get(), x, kSwitchTime)
        ->SetUpdate(true)
        .OnComplete(std::move(comple));
}
