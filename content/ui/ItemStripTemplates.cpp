/*
 * Builds the HUD's carried-item row and aiming parts as object trees and hands back the component
 * that drives each. The builders create the children, store them in the component's fields and
 * leave the occasional ones inactive, so later behaviour rests on those references and not on
 * lookups by name. Images other than the interact button's have raycastTarget off, so they don't
 * catch touches meant for what lies beneath. Registration offers the same builders by template
 * name.
 */
#include "content/ui/ItemStripTemplates.h"

#include "content/ui/HudTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/scene/Templates.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/items/ItemPickUp.h"
#include "game/items/ItemUIControl.h"
#include "game/items/RaycastHitItems.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;

constexpr float kSlot = 140;
constexpr float kSlotSpacing = 12;
const Color kSlotBack = Color::FromBytes(14, 10, 16, 190);
const Color kCount = Color::FromBytes(240, 232, 214);
const Color kInteract = Color::FromBytes(120, 24, 28, 220);

// The count starts as "0" and the icon has no picture yet; both are reached later through the
// ItemPickUp fields set here.
GameObject* BuildSlot(Transform* parent) {
    GameObject* go = ui::Placed("ItemPickUp", parent, {0.5f, 0.5f}, {0, 0}, {kSlot, kSlot});
    ui::AddImage(go, kSlotBack)->raycastTarget = false;
    auto* slot = go->AddComponent<ItemPickUp>();
    auto* icon = ui::AddImage(ui::Placed("imgIconItem", go->transform(), {0.5f, 0.5f}, {0, 6}, {110, 110}),
                              Color::white());
    icon->raycastTarget = false;
    slot->imgIconItem = icon;
    slot->txtCountItem = ui::AddText(ui::Placed("txtCountItem", go->transform(), {1, 0}, {-10, 6}, {70, 44}),
                                     "0", 34, kCount, engine::TextAnchor::LowerRight);
    return go;
}
}  // namespace

ItemUIControl* BuildItemStrip(Transform* hud) {
    GameObject* go = ui::FullScreen("ItemUIControl", hud);
    auto* control = go->AddComponent<ItemUIControl>();
    // Counts one spacing per slot, one more than the gaps need: 5 slots would give 5 * 152 = 760
    // for a row of 748. The centred alignment shares out the spare 12.
    const float width = ItemUIControl::kSlotCount * (kSlot + kSlotSpacing);
    // Starts 124 + 16 = 140 below the top edge, clear of the subtitle strip. The row is left
    // without slots here.
    GameObject* content =
        ui::Placed("content", go->transform(), {0.5f, 1}, {0, -kBelowSpeechStrip}, {width, kSlot});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = kSlotSpacing;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    control->content = content->transform();
    auto* fly = ui::AddImage(ui::Placed("imgItemFly", go->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110}),
                             Color::white());
    fly->raycastTarget = false;
    fly->gameObject()->SetActive(false);
    control->imgItemFly = fly;
    return control;
}

RaycastHitItems* BuildAimControls(Transform* hud, Transform* controls) {
    GameObject* go = ui::FullScreen("RaycastHitItems", hud);
    auto* aim = go->AddComponent<RaycastHitItems>();
    auto* bullsEye = ui::AddImage(ui::Placed("imgBullsEye", go->transform(), {0.5f, 0.5f}, {0, 0}, {18, 18}),
                                  Color::white());
    bullsEye->raycastTarget = false;
    aim->imgBullsEye = bullsEye;
    // With `controls` given, the button hangs under that parent and not under the aim root, so
    // only the aim->btnInteractItems reference ties the two together. Null keeps it under the aim
    // root.
    GameObject* button = ui::Placed("btnInteractItems", controls ? controls : go->transform(), {1, 0.5f},
                                    {-240, -40}, {220, 220});
    aim->btnInteractItems = ui::AddButton(button, kInteract, "USE", 52);
    button->SetActive(false);
    // Under the crosshair, where the eye is, when a door will not open.
    GameObject* locked = ui::Placed("txtDoorLocked", go->transform(), {0.5f, 0.5f}, {0, -90}, {360, 76});
    ui::AddImage(locked, kSlotBack)->raycastTarget = false;
    ui::AddText(ui::FullScreen("Text", locked->transform()), "It's locked", 44, kCount);
    locked->SetActive(false);
    aim->txtDoorLocked = locked;
    return aim;
}

void RegisterItemStripTemplates() {
    engine::Templates::Register("ItemPickUp", BuildSlot);
    engine::Templates::Register("ItemStrip",
                                [](Transform* hud) { return BuildItemStrip(hud)->gameObject(); });
    // A template builder takes just the parent, so `controls` stays null and the button comes out
    // under the aim root.
    engine::Templates::Register("AimControls",
                                [](Transform* hud) { return BuildAimControls(hud)->gameObject(); });
}

}  // namespace content
