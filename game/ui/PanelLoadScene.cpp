#include "game/ui/PanelLoadScene.h"

#include "engine/tween/Tweens.h"

namespace {
engine::TweenPtr FadeGroup(engine::CanvasGroup* group, float to, float duration) {
    engine::Ref<engine::CanvasGroup> g(group);
    return engine::Tweens::To(
        group, [g] { return g ? g->alpha : 0.0f; },
        [g](float a) {
            if (g) g->alpha = a;
        },
        to, duration);
}

bool Running(const engine::TweenPtr& t) { return t && t->IsActive(); }
}  // namespace

void PanelLoadScene::OnShow(engine::SequenceHandle c, std::function<void()> onDark, std::function<void()> complete) {
    Show(0);
    engine::StartSequence(this, Curtain(std::move(c), std::move(onDark), std::move(complete)));
}

engine::Sequence PanelLoadScene::Curtain(engine::SequenceHandle c, std::function<void()> onDark,
                                         std::function<void()> complete) {
    if (Group) Group->alpha = 1;
    engine::TweenPtr hold = Group ? FadeGroup(Group.get(), 1, kHoldTime) : nullptr;
    co_await c;
    auto held = [hold] { return !Running(hold); };
    co_await engine::WaitUntil(held);
    if (onDark) onDark();
    engine::TweenPtr fade = Group ? FadeGroup(Group.get(), 0, kFadeTime) : nullptr;
    auto faded = [fade] { return !Running(fade); };
    co_await engine::WaitUntil(faded);
    if (complete) complete();
    Hide();
}
