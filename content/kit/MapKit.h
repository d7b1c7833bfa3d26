#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The small authoring kit maps are written with. Units are metres, y up, z forward; the
// player is 2 m tall and walks 15 m a second, steps up 0.45 m and stands on "Default".
class MapController;

namespace content::kit {

// A chapter's root object "name" with its MapController, and the scene's light and fog: the
// fog's colour is also what the far dark fades into.
struct MapRoot {
    engine::GameObject* root;
    MapController* map;
    engine::Transform* transform;
};
MapRoot BeginMap(const std::string& name, engine::Color ambient, engine::Color fog, float fogDensity);
// The four walls around a map that runs along +z from zStart to zEnd, halfWidth either side of
// x = 0, standing on y = `base`: "WallLeft", "WallRight", "WallBack" (at zStart), "WallEnd".
void Enclosure(engine::Transform* parent, float halfWidth, float zStart, float zEnd, float base, float height,
               engine::Color color);
// A solid box: the object is unscaled (so whatever rides it keeps its own scale), its
// collider is `size`, a child "Mesh" draws it.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 center,
                          engine::Vector3 size, engine::Color color);
// A floor slab `thickness` deep whose top is at `top.y`, centred on `top` in x and z.
engine::GameObject* Floor(const std::string& name, engine::Transform* parent, engine::Vector3 top,
                          float width, float depth, engine::Color color, float thickness = 0.5f);
// A wall standing on y = `base` between two points of the ground plane (their y is ignored).
engine::GameObject* Wall(const std::string& name, engine::Transform* parent, engine::Vector3 from,
                         engine::Vector3 to, float base, float height, engine::Color color,
                         float thickness = 0.5f);
// A wall across the map at `z`, from x0 to x1, with a doorway `gapWidth` wide and
// `gapHeight` high centred on x = `gapX`, for a door to stand in. Returns the wall's parent.
engine::GameObject* DoorwayWall(const std::string& name, engine::Transform* parent, float z, float x0,
                                float x1, float gapX, float gapWidth, float gapHeight, float base,
                                float height, engine::Color color, float thickness = 0.5f);
// A flight of `steps` steps climbing along +z from `foot` (the bottom front edge's centre,
// on the floor), each `rise` up and `run` deep, `width` across. Each step is a block down to
// the floor, so there is nothing to fall through underneath. Returns the flight's parent.
engine::GameObject* Stairs(const std::string& name, engine::Transform* parent, engine::Vector3 foot,
                           float width, int steps, float rise, float run, engine::Color color);
// A trigger box carrying the behaviour T, returned for its fields to be set.
template <class T>
T* Volume(const std::string& name, engine::Transform* parent, engine::Vector3 center, engine::Vector3 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return go->AddComponent<T>();
}
// A marker (spawn or revive point) facing `yaw` degrees about y.
engine::Transform* Point(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                         float yaw = 0);
// A point light.
engine::Light* Lamp(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                    engine::Color color, float intensity, float range);
// A solid platform shuttling between `from` and `to` (its centre) for ever, `seconds` each way
// on game time, easing at both ends; the volume above its top carries the player along.
engine::GameObject* MovingPlatform(const std::string& name, engine::Transform* parent, engine::Vector3 from,
                                   engine::Vector3 to, engine::Vector3 size, float seconds,
                                   engine::Color color);
// A flat surface at `center` whose texture flows at (speedX, speedY) texture units a second.
engine::GameObject* FlowingSurface(const std::string& name, engine::Transform* parent, engine::Vector3 center,
                                   float width, float depth, float speedX, float speedY, engine::Color color);
// A looping sound heard the same everywhere.
engine::GameObject* AmbientSound(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                 const std::string& clipName, float seconds, float volume);

}  // namespace content::kit
