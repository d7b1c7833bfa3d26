#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Scale.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The small authoring kit maps are written with. A unit is 0.375 m, y up, z forward; the
// player is 4.8 units tall, walks 15 units a second, steps up 0.6 and stands on "Default"
// (content/kit/Scale.h has the sizes, docs/scale.md the reasons).
//
// Every piece takes its parent and a definition filled with designated initialisers, so a
// map reads as a list of named things with their places and sizes:
//
//   kit::Wall(r, {.name = "HallWall", .from = {-8, 0, 16}, .to = {8, 0, 16}, .height = 10,
//                 .doorways = {{.at = 8}}});
//
// What a map usually leaves alone (thicknesses, a doorway's size, a lamp's range) has a
// default.
class MapController;

namespace content::kit {

inline const engine::Color kGrey = engine::Color::FromBytes(90, 88, 86);
inline const engine::Color kLampWarm = engine::Color::FromBytes(255, 200, 150);

// A chapter's root object "name" with its MapController, and the scene's light and fog: the
// fog's colour is also what the far dark fades into.
struct MapDef {
    std::string name{};
    engine::Color ambient{0.08f, 0.08f, 0.1f, 1};
    engine::Color fog{0.03f, 0.03f, 0.05f, 1};
    float fogDensity = kFogDensity;
};
struct MapRoot {
    engine::GameObject* root;
    MapController* map;
    engine::Transform* transform;
};
MapRoot BeginMap(const MapDef& def);

// The four walls around a map that runs along +z from zStart to zEnd, halfWidth either side of
// x = 0, standing on y = `base`: "WallLeft", "WallRight", "WallBack" (at zStart), "WallEnd".
// Each wall's inner face is on the map's edge.
struct EnclosureDef {
    float halfWidth = 0;
    float zStart = 0;
    float zEnd = 0;
    float base = 0;
    float height = kWallHeight;
    engine::Color color = kGrey;
};
void Enclosure(engine::Transform* parent, const EnclosureDef& def);

// A solid box: the object is unscaled (so whatever rides it keeps its own scale), its
// collider is `size`, a child "Mesh" draws it.
struct BlockDef {
    std::string name{};
    engine::Vector3 center{};
    engine::Vector3 size{1, 1, 1};
    engine::Color color = kGrey;
};
engine::GameObject* Block(engine::Transform* parent, const BlockDef& def);

// A floor slab `thickness` deep whose top is at `top.y`, centred on `top` in x and z.
struct FloorDef {
    std::string name{};
    engine::Vector3 top{};
    float width = 0;
    float depth = 0;
    engine::Color color = kGrey;
    float thickness = kFloorThickness;
};
engine::GameObject* Floor(engine::Transform* parent, const FloorDef& def);

// A gap in a wall for a door to stand in, centred `at` along the wall from its `from` end,
// its bottom `sill` above the wall's foot.
struct Doorway {
    float at = 0;
    float width = kDoorwayWidth;
    float height = kDoorwayHeight;
    float sill = 0;
};
// A wall standing on y = `base` between two points of the ground plane (their y is ignored).
// Without doorways it is one block; with them it is a parent holding the pieces between and
// above the gaps ("Piece 0", ..., "Header 0", ...).
struct WallDef {
    std::string name{};
    engine::Vector3 from{};
    engine::Vector3 to{};
    float base = 0;
    float height = kWallHeight;
    engine::Color color = kGrey;
    float thickness = kWallThickness;
    std::vector<Doorway> doorways{};
};
engine::GameObject* Wall(engine::Transform* parent, const WallDef& def);

// A flight of `steps` steps climbing along +z (turned `yaw` degrees about y) from `foot` (the bottom front
// edge's centre, on the floor), each `rise` up and `run` deep, `width` across. Each step is a block down to
// the floor, so there is nothing to fall through underneath. Returns the flight's parent.
struct StairsDef {
    std::string name{};
    engine::Vector3 foot{};
    float width = 8;
    int steps = 1;
    float rise = kStepRise;
    float run = kStepRun;
    engine::Color color = kGrey;
    float yaw = 0;
};
engine::GameObject* Stairs(engine::Transform* parent, const StairsDef& def);

// A trigger box carrying the behaviour T, returned for its fields to be set.
struct VolumeDef {
    std::string name{};
    engine::Vector3 center{};
    engine::Vector3 size{1, 1, 1};
};
template <class T>
T* Volume(engine::Transform* parent, const VolumeDef& def) {
    engine::GameObject* go = engine::GameObject::Create(def.name, parent);
    go->transform()->SetPosition(def.center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = def.size;
    box->isTrigger = true;
    return go->AddComponent<T>();
}

// A marker (spawn or revive point) facing `yaw` degrees about y.
struct PointDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
};
engine::Transform* Point(engine::Transform* parent, const PointDef& def);

// A map's spawn point and its revive points along +z: revive point 0 at the spawn, and each
// later one behind a checkpoint across the map's `width` at its z that makes it the point a
// revive comes back to ("RevivePoint N", "Checkpoint N").
struct CheckpointsDef {
    engine::Vector3 spawn{};
    std::vector<engine::Vector3> revives{};
    float width = 36;
};
void Checkpoints(MapController* map, engine::Transform* parent, const CheckpointsDef& def);

// A point light.
struct LampDef {
    std::string name{};
    engine::Vector3 position{};
    engine::Color color = kLampWarm;
    float intensity = 1;
    float range = 15;
};
engine::Light* Lamp(engine::Transform* parent, const LampDef& def);

// A solid platform shuttling between `from` and `to` (its centre) for ever, `seconds` each way
// on game time, easing at both ends; the volume above its top carries the player along.
struct MovingPlatformDef {
    std::string name{};
    engine::Vector3 from{};
    engine::Vector3 to{};
    engine::Vector3 size{3, 0.5f, 3};
    float seconds = 4;
    engine::Color color = kGrey;
};
engine::GameObject* MovingPlatform(engine::Transform* parent, const MovingPlatformDef& def);

// A flat surface at `center` whose texture flows at `flow` texture units a second.
struct FlowingSurfaceDef {
    std::string name{};
    engine::Vector3 center{};
    float width = 0;
    float depth = 0;
    engine::Vector2 flow{};
    engine::Color color = kGrey;
};
engine::GameObject* FlowingSurface(engine::Transform* parent, const FlowingSurfaceDef& def);

// A looping ambient sound: `seconds` of the synthesised `recipe` ("Wind", "Heartbeat", ...)
// registered as `clip`. It is heard the same everywhere unless `spatial`, when it is full
// within `near` and fades with distance to nothing past `far`. It keeps to the sound switch
// and the pause (SoundEnvironment).
struct AmbientSoundDef {
    std::string name{};
    engine::Vector3 position{};
    std::string clip{};
    std::string recipe = "Wind";
    float seconds = 8;
    float volume = 0.3f;
    bool spatial = false;
    float near = kSoundNear;
    float far = kSoundFar;
};
engine::GameObject* AmbientSound(engine::Transform* parent, const AmbientSoundDef& def);

// A room: its floor slab, its ceiling and its four walls standing round the rectangle
// `min`..`max` of the ground plane (x, z), inner faces on the edges. A side may be left out
// (`.wall = false`, where a neighbour's wall or an open edge serves) or have doorways, whose
// `at` is the world coordinate along that side: x for the north (max z) and south sides, z for
// the east (max x) and west ones. Pieces are named "<name>Floor", "<name>Ceiling",
// "<name>North", ... Returns the room's parent.
struct RoomSide {
    bool wall = true;
    std::vector<Doorway> doorways{};
};
struct RoomDef {
    std::string name{};
    engine::Vector2 min{};
    engine::Vector2 max{};
    // The floor's top; the walls also reach `wallsBelow` under it (down a pit's sides).
    float floor = 0;
    float height = kCeilingHeight;
    float wallsBelow = 0;
    bool floorSlab = true;
    bool ceiling = true;
    engine::Color floorColor = kGrey;
    engine::Color wallColor = kGrey;
    engine::Color ceilingColor = kGrey;
    RoomSide north{};
    RoomSide south{};
    RoomSide east{};
    RoomSide west{};
};
engine::GameObject* Room(engine::Transform* parent, const RoomDef& def);

}  // namespace content::kit
