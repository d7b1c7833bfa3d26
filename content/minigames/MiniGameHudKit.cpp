/*
 * Builds the shared HUD pieces from plain definitions: a hidden root comes first, and its safe
 * area is then the parent that buttons and text strips are placed under.
 */
#include "content/minigames/MiniGameHudKit.h"

#include "engine/ui/Image.h"
#include "game/minigames/WorldPointer.h"

namespace content::minigames {

MiniGameHud HudRoot(const std::string& name, engine::Transform* parent) {
    engine::GameObject* root = ui::FullScreen(name, parent);
    engine::Transform* safe = ui::SafeArea(root->transform());
    // Only the root is switched off, so activating it alone reveals every control later added
    // under the safe area.
    root->SetActive(false);
    return {root, safe};
}

engine::EventTrigger* HoldButton(engine::Transform* parent, const HoldButtonDef& def) {
    engine::GameObject* go = ui::Placed(def.name, parent, def.anchor, def.position, def.size);
    ui::AddImage(go, kHudButton);
    if (!def.label.empty()) {
        engine::Text* label =
            ui::AddText(ui::FullScreen("Label", go->transform()), def.label, def.fontSize, kHudRim);
        // The label fills the button, so it leaves raycasts to the image beneath.
        label->raycastTarget = false;
    }
    auto* trigger = go->AddComponent<engine::EventTrigger>();
    // Calling an empty std::function throws, so an unset callback is never registered.
    if (def.down) trigger->onPointerDown.Add(def.down);
    if (def.up) trigger->onPointerUp.Add(def.up);
    return trigger;
}

engine::Text* HudText(engine::Transform* parent, const HudTextDef& def) {
    engine::GameObject* go = ui::Placed(def.name + " Strip", parent, def.anchor, def.position, def.size);
    engine::Image* strip = ui::AddImage(go, engine::Color::FromBytes(0, 0, 0, 140));
    // Neither strip nor text catches touches, leaving them for whatever lies underneath.
    strip->raycastTarget = false;
    engine::Text* text =
        ui::AddText(ui::FullScreen(def.name, go->transform()), def.text, def.fontSize, kHudText);
    text->raycastTarget = false;
    return text;
}

engine::Button* BackButton(engine::Transform* safe) {
    return ui::AddButton(ui::Placed("btnBack", safe, {0, 1}, {150, -90}, {220, 100}), kHudButton, "BACK", 40);
}

void WorldPointerOn(engine::GameObject* hudRoot) {
    hudRoot->AddComponent<WorldPointer>();
}

}  // namespace content::minigames
