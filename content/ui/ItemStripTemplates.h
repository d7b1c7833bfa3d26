#pragma once

class ItemUIControl;
class RaycastHitItems;

namespace engine {
class Transform;
}

// The HUD's item parts: the carried-item strip with its flying pick-up icon, and the aim (the
// crosshair at the screen centre and the interact button). Both cover the HUD without taking
// the pointer themselves; the HUD template puts them in and keeps the components.
namespace content {

// The slot template "ItemPickUp" and the templates "ItemStrip" and "AimControls", whose roots
// carry an ItemUIControl and a RaycastHitItems.
void RegisterItemStripTemplates();
ItemUIControl* BuildItemStrip(engine::Transform* hud);
RaycastHitItems* BuildAimControls(engine::Transform* hud, engine::Transform* controls = nullptr);

}  // namespace content
