#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The scene-load curtain and the transition panel with its named animations.
engine::GameObject* BuildPanelLoadScene(engine::Transform* parent);
engine::GameObject* BuildPanelTransition(engine::Transform* parent);

}  // namespace content
