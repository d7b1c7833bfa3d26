/*
 * Sends a click to one of three actions according to `typeItem`, and runs the glow that marks the
 * item. Picking up is a question put to the `itemOffered` event, whose answer is read from the
 * offer as soon as the call returns. The glow is one sequence held in `corHightEffect`, asked for
 * on enable and stopped before a new one starts, so two pulses don't drive the same highlight.
 */
#include "game/items/Items.h"

#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/ObjectExtensions.h"

namespace {
// The hint panel listens for hints switched by name.
void SwitchHints(const std::vector<std::string>& names, bool state) {
    for (const auto& name : names) GameEvents::Current().hintSwitched.Invoke(name, state);
}
}  // namespace

void Items::OnEnable() {
    TickBehaviour::OnEnable();
    ShowHighlightEffect();
}

void Items::ClickItems() {
    switch (typeItem) {
        case TypeItem::PickUp:
            PickUpItem();
            break;
        case TypeItem::Release:
            ReleaseItem();
            break;
        case TypeItem::Interact:
            InteractItem();
            break;
        case TypeItem::None:
            break;
    }
}

void Items::OnValidate() {
    highlightEffect = GetComponent<engine::HighlightEffect>();
}

bool Items::PickUpItem() {
    GameEvents::ItemOffer offer{.icon = SpriteItem};
    GameEvents::Current().itemOffered.Invoke(offer);
    // The offer is a local, so a listener has to answer during Invoke; a later answer would reach
    // nothing.
    if (!offer.taken) return false;
    AudioManager::PlaySoundOne("PickUpItems");
    return true;
}

void Items::InteractItem() {
    ActiveArrowTutorials(false);
}

void Items::ShowHighlightEffect() {
    ShowHighlight();
}

void Items::DisplaySuggest() {
    SwitchHints(lstSuggestDisplay, true);
}

void Items::HideSuggest() {
    SwitchHints(lstSuggestHide, false);
}

void Items::ActiveArrowTutorials(bool state) {
    ObjectExtensions::ActiveObj(arrowTutorials, state);
}

void Items::ShowHighlight() {
    if (highlightEffect) {
        highlightEffect->SetHighlighted(true);
        highlightEffect->innerGlow = 0;
    }
    corHightEffect.Stop();
    // An item under a hidden parent gets no pulse now; OnEnable asks for the highlight again.
    if (gameObject()->activeInHierarchy()) corHightEffect = engine::StartSequence(this, HighlightPulse());
}

void Items::StopHighlight() {
    if (highlightEffect) {
        highlightEffect->SetHighlighted(false);
        // The pulse can be stopped halfway up, which would leave its last glow value on the
        // highlight.
        highlightEffect->innerGlow = 0;
    }
    corHightEffect.Stop();
}

void Items::SetNullHighlightEffect() {
    // Ends the pulse too, since the loops in HighlightPulse test this reference before going on.
    highlightEffect.reset();
}

engine::Sequence Items::HighlightPulse() {
    while (highlightEffect) {
        co_await engine::WaitForSeconds{CalculationExtensions::RangeNumber(0.0f, kGlowMaxWait)};
        // At 2.5 per second the rise to 2.5 takes about one second, and the fall as long. The step
        // follows the test, so the glow can pass either end by up to one frame's worth: 0.25 at
        // 0.1 s a frame. The highlight is tested again after each wait because it may go in the
        // meantime.
        while (highlightEffect && highlightEffect->innerGlow <= kGlowMax) {
            highlightEffect->innerGlow += kGlowSpeed * engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        while (highlightEffect && highlightEffect->innerGlow > 0) {
            highlightEffect->innerGlow -= kGlowSpeed * engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
    }
}
