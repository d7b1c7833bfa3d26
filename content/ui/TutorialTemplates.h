#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The first map's tutorial over the HUD: one short caption per step, each beside the control
// it teaches, and a thumb working a picture of the stick where the real one rests. Nothing of
// it takes the pointer, so the HUD below stays usable.
engine::GameObject* BuildPanelTutorials(engine::Transform* parent);

}  // namespace content
