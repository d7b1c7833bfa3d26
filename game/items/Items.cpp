#include "game/items/Items.h"

#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/ui/PanelGamePlay.h"
// Items switch the hints of the panel by name: the hint lists are the map's own wiring.
#include "game/guidance/PanelSuggestIngame.h"
#include "game/ui/UIManager.h"

namespace {
void SetSuggests(const std::vector<std::string>& names, bool state) {
    PanelSuggestIngame* panel = UIManager::Panel<PanelSuggestIngame>();
    if (!panel) return;
    for (const auto& name : names) panel->SetSuggestShow(name, state);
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
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    if (!hud || !hud->SetItemPickUp(SpriteItem)) return false;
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
    SetSuggests(lstSuggestDisplay, true);
}

void Items::HideSuggest() {
    SetSuggests(lstSuggestHide, false);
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
    if (gameObject()->activeInHierarchy()) corHightEffect = engine::StartSequence(this, HighlightPulse());
}

void Items::StopHighlight() {
    if (highlightEffect) {
        highlightEffect->SetHighlighted(false);
        highlightEffect->innerGlow = 0;
    }
    corHightEffect.Stop();
}

void Items::SetNullHighlightEffect() {
    highlightEffect.reset();
}

engine::Sequence Items::HighlightPulse() {
    while (highlightEffect) {
        co_await engine::WaitForSeconds{CalculationExtensions::RangeNumber(0.0f, kGlowMaxWait)};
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
