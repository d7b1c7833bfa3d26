/*
 * Runs the load curtain as one sequence: opaque during the load, onDark while still covered, then
 * the fade, complete and hiding.
 */
#include "game/ui/PanelLoadScene.h"

#include "engine/ui/UITweens.h"

namespace {
bool Running(const engine::TweenPtr& t) {
    return t && t->IsActive();
}
}  // namespace

void PanelLoadScene::OnShow(engine::SequenceHandle c, std::function<void()> onDark,
                            std::function<void()> complete) {
    Show(0);
    engine::StartSequence(this, Curtain(std::move(c), std::move(onDark), std::move(complete)));
}

engine::Sequence PanelLoadScene::Curtain(engine::SequenceHandle c, std::function<void()> onDark,
                                         std::function<void()> complete) {
    if (Group) Group->alpha = 1;
    // Fading from 1 to 1 changes nothing visible and serves as a timer beside the load: a 0.1
    // second load still holds for 0.3, a 2 second load adds no wait.
    engine::TweenPtr hold = Group ? engine::UITweens::Fade(Group.get(), 1, kHoldTime) : nullptr;
    co_await c;
    auto held = [hold] { return !Running(hold); };
    co_await engine::WaitUntil(held);
    if (onDark) onDark();
    engine::TweenPtr fade = Group ? engine::UITweens::Fade(Group.get(), 0, kFadeTime) : nullptr;
    auto faded = [fade] { return !Running(fade); };
    co_await engine::WaitUntil(faded);
    if (complete) complete();
    Hide();
}
