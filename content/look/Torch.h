#pragma once

namespace engine {
class Light;
class Transform;
}  // namespace engine

namespace content::look {

// The player's torch: a spot light from the eyes along the view, with a soft rim and a
// shadow map, reaching about a room ahead.
engine::Light* AddTorch(engine::Transform* eyes);

}  // namespace content::look
