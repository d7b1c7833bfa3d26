#pragma once
#include <functional>
#include <string>

#include "content/ui/UiKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"

// The pieces the mini-games' HUDs are built of, in reference pixels (1920 x 1080). A HUD lives
// hidden in the gameplay HUD, over the whole screen, its controls in the safe area.
namespace content::minigames {

inline const engine::Color kHudButton = engine::Color::FromBytes(30, 26, 24, 210);
inline const engine::Color kHudRim = engine::Color::FromBytes(236, 226, 206);
inline const engine::Color kHudText = engine::Color::FromBytes(236, 226, 206);
inline const engine::Color kHudGauge = engine::Color::FromBytes(230, 120, 40);

struct MiniGameHud {
    engine::GameObject* root = nullptr;
    // Where its controls go.
    engine::Transform* safe = nullptr;
};
// The HUD's root under `parent` (the gameplay HUD), hidden, named `name`.
MiniGameHud HudRoot(const std::string& name, engine::Transform* parent);

// A round-cornered button that acts while held: `down` when pressed, `up` when let go.
struct HoldButtonDef {
    std::string name{};
    engine::Vector2 anchor{};
    engine::Vector2 position{};
    engine::Vector2 size{200, 200};
    std::string label{};
    int fontSize = 44;
    std::function<void()> down{};
    std::function<void()> up{};
};
engine::EventTrigger* HoldButton(engine::Transform* parent, const HoldButtonDef& def);

// A line of text on a dark strip.
struct HudTextDef {
    std::string name{};
    engine::Vector2 anchor{};
    engine::Vector2 position{};
    engine::Vector2 size{600, 80};
    std::string text{};
    int fontSize = 48;
};
engine::Text* HudText(engine::Transform* parent, const HudTextDef& def);

// The HUD of a kind played in the world (`BackButtonHud`): the back button at the top left, a
// line under it saying what to do, and the pointer that hands touches to the pieces
// under them, which lives on the HUD so the pieces take touches only while it shows.
engine::Button* BackButton(engine::Transform* safe);
void WorldPointerOn(engine::GameObject* hudRoot);
template <class Hud>
Hud* WorldHud(engine::Transform* panel, const std::string& what) {
    MiniGameHud h = HudRoot(Hud::kClassName, panel);
    auto* hud = h.root->template AddComponent<Hud>();
    hud->btnBack = BackButton(h.safe);
    HudText(h.safe, {.name = "txtWhat",
                     .anchor = {0, 1},
                     .position = {320, -190},
                     .size = {560, 64},
                     .text = what,
                     .fontSize = 28});
    WorldPointerOn(h.root);
    return hud;
}

}  // namespace content::minigames
