#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The pieces the mini-games' set pieces are built of: a root turned about y, drawn parts
// (some solid), glowing ones, 3-D labels, the aim's outline, and scripted views. Positions
// are local to the parent unless said otherwise.
class Chest;

namespace content::minigames {

inline const engine::Color kIron = engine::Color::FromBytes(52, 52, 56);
inline const engine::Color kDarkIron = engine::Color::FromBytes(26, 26, 30);
inline const engine::Color kBrass = engine::Color::FromBytes(196, 160, 70);

// At `position` in the world, turned `yaw` degrees.
engine::GameObject* Root(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                         float yaw);
engine::MeshRenderer* Part(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                           engine::Vector3 size, engine::Color color,
                           engine::PrimitiveType type = engine::PrimitiveType::Cube);
// A part that is also solid: the player walks round it, the aim stops on it.
engine::MeshRenderer* SolidPart(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                                engine::Vector3 size, engine::Color color);
engine::MeshRenderer* Glowing(engine::MeshRenderer* mesh, float glow = 1);
engine::TextLabel* Label(const std::string& name, engine::Transform* parent, engine::Vector3 at, float size,
                         engine::Color color, const std::string& text = "");
// The outline the aim draws round what it can use.
void Highlight(engine::GameObject* go);
// A scripted view at `from` looking at `target`; off until used.
engine::GameObject* View(const std::string& name, engine::Transform* parent, engine::Vector3 from,
                         engine::Vector3 target);

// Hangs a chest's lid on a hinge that opens by turning to (0, 0, -90), as the duels open their
// prize chests, and returns the hinge.
engine::Transform* LidHingeZ(Chest* chest);

}  // namespace content::minigames
