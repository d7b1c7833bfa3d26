/*
 * Starts the tweens for the chosen kind whenever the object is enabled: two lids, or the cover's
 * alpha. They are kept in running_, so that Stop can kill them on disabling and before a new
 * start.
 */
#include "game/ui/TransitionAnimation.h"

#include "engine/ui/UITweens.h"

void TransitionAnimation::OnEnable() {
    TickBehaviour::OnEnable();
    Stop();
    bool eyes = kind == Kind::EyesOpen || kind == Kind::EyesClose;
    if (eyes) {
        bool opening = kind == Kind::EyesOpen;
        Play(upperLid.get(), 1, opening);
        Play(lowerLid.get(), -1, opening);
        return;
    }
    if (!cover) return;
    bool toBlack = kind == Kind::BlackClose;
    // The start value is written first, so a replay does not begin where the last one ended:
    // closing runs from 0 to 1, opening from 1 to 0.
    cover->alpha = toBlack ? 0 : 1;
    auto t = engine::UITweens::Fade(cover.get(), toBlack ? 1.0f : 0.0f, duration);
    t->SetUpdate(true).SetEase(engine::Ease::Linear);
    running_.push_back(t);
}

void TransitionAnimation::OnDisable() {
    TickBehaviour::OnDisable();
    Stop();
}

// `direction` is +1 for the upper lid (opens upwards), -1 for the lower one.
void TransitionAnimation::Play(engine::RectTransform* lid, float direction, bool opening) {
    if (!lid) return;
    // The upper lid is open at 620 and the lower at -620; both are closed at 0.
    float closed = 0, open = direction * kLidTravel;
    lid->SetAnchoredPosition({0, opening ? closed : open});
    engine::Ref<engine::RectTransform> r(lid);
    auto t = engine::Tweens::To(
        lid, [r] { return r ? r->anchoredPosition().y : 0.0f; },
        [r](float y) {
            if (r) r->SetAnchoredPosition({0, y});
        },
        opening ? open : closed, duration);
    t->SetUpdate(true).SetEase(engine::Ease::InOutSine);
    running_.push_back(t);
}

void TransitionAnimation::Stop() {
    for (auto& t : running_)
        if (t) t->Kill();
    running_.clear();
}
