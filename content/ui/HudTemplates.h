#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The in-game HUD for a landscape phone: the walking stick bottom left, jump and the speed
// boost bottom right, pause top right, the touch-look area under everything else.
engine::GameObject* BuildPanelGamePlay(engine::Transform* parent);

}  // namespace content
