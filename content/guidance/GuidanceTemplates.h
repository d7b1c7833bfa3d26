#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The hint window with every hint's picture, and the narrator's subtitle strip.
engine::GameObject* BuildPanelSuggestIngame(engine::Transform* parent);
engine::GameObject* BuildPanelTextSpeech(engine::Transform* parent);

}  // namespace content
