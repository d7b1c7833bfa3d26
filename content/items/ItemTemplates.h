#pragma once
#include <string>

#include "content/kit/Scale.h"
#include "engine/math/Vector3.h"
#include "game/items/Door.h"

class Key;
class MagicDoor;

namespace engine {
class Transform;
}

// Doors, keys and the exit door, as maps place them. A door stands in its own frame on the
// centre of its threshold, its front (where the player comes from) towards local -z; `yaw`
// turns the whole doorway about y. The leaf is hinged at the left post and swings away from
// the front.
namespace content::items {

inline constexpr float kDoorWidth = kit::kDoorWidth;
inline constexpr float kDoorHeight = kit::kDoorHeight;
// Opening away from the front.
inline constexpr float kDoorOpenAngle = -90;
inline constexpr float kDoorOpenTime = 1.2f;

// A door of `type`; a key door opens with the key of icon `keyIcon`. Tagged "Items" unless
// its type is None.
struct DoorDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
    Door::TypeDoor type = Door::TypeDoor::DoorNeedKey;
    std::string keyIcon{};
};
Door* PlaceDoor(engine::Transform* parent, const DoorDef& def);
// A key lying at `position`, painted in its icon's colour.
struct KeyDef {
    std::string name{};
    engine::Vector3 position{};
    std::string icon{};
};
Key* PlaceKey(engine::Transform* parent, const KeyDef& def);
// Makes `door` the first game's tutorial door and `key` its key: the door takes no aim until
// the key is carried, unless the tutorial was done in an earlier game.
void MakeTutorialPair(Key* key, Door* door);
// The map's exit: a door that opens without a key, with the scripted view that is pulled
// through it ("CamDoor"), where that view travels ("PosMoveCam") and the glow beyond ("Vfx").
struct ExitDoorDef {
    std::string name = "ExitDoor";
    engine::Vector3 position{};
    float yaw = 0;
};
MagicDoor* PlaceExitDoor(engine::Transform* parent, const ExitDoorDef& def);

// The icons, the templates "Door", "Key" and "ExitDoor" (at the origin, untyped, for a
// builder to set up), the furniture's (FurnitureTemplates.h) and the HUD's item templates.
void RegisterItemTemplates();

}  // namespace content::items
