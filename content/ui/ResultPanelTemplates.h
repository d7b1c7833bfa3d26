#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The screens that interrupt play: lose, win and pause.
namespace content {

engine::GameObject* BuildPanelLose(engine::Transform* parent);
engine::GameObject* BuildPanelWin(engine::Transform* parent);
engine::GameObject* BuildPanelPauseGame(engine::Transform* parent);

}  // namespace content
