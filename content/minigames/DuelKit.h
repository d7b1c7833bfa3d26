#pragma once
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// What the duels' set pieces share beyond the parts they are drawn with: their metals, the
// aim's outline on what is used, and the prize chests' lids.
class Chest;

namespace content::minigames {

inline const engine::Color kIron = engine::Color::FromBytes(52, 52, 56);
inline const engine::Color kDarkIron = engine::Color::FromBytes(26, 26, 30);

// The outline the aim draws round what it can use.
void Highlight(engine::GameObject* go);
// Hangs a chest's lid on a hinge that opens by turning to (0, 0, -90), as the duels open their
// prize chests, and returns the hinge.
engine::Transform* LidHingeZ(Chest* chest);

}  // namespace content::minigames
