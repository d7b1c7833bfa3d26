#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

// The pieces the mini-games' set pieces are built of, in world units of their parent's frame.
namespace content::minigames::kit {

// An empty object at `position`, turned `yaw` about y, under `parent`.
engine::GameObject* Root(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                         float yaw);
// A drawn part of `size`; nothing collides with it.
engine::MeshRenderer* Part(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                           engine::Vector3 size, engine::Color color,
                           engine::PrimitiveType type = engine::PrimitiveType::Cube);
// A drawn box that is also solid.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                          engine::Vector3 size, engine::Color color);
// A round bar of `diameter` from `from` to `to`.
engine::MeshRenderer* Rod(const std::string& name, engine::Transform* parent, engine::Vector3 from,
                          engine::Vector3 to, float diameter, engine::Color color);
// Lets the part glow with its own colour.
engine::MeshRenderer* Glowing(engine::MeshRenderer* mesh, float glow = 1);
// A scripted view at `from` looking at `target`; off until used.
engine::GameObject* View(const std::string& name, engine::Transform* parent, engine::Vector3 from,
                         engine::Vector3 target, float fieldOfView = 50);
// A burst of fire and its light, hidden until shown.
engine::GameObject* Explosion(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                              float size);

}  // namespace content::minigames::kit
