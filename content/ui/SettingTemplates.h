#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The home screen's dialogs: settings and the five-star rating.
namespace content {

engine::GameObject* BuildPanelSetting(engine::Transform* parent);
engine::GameObject* BuildPanelRateGame(engine::Transform* parent);

}  // namespace content
