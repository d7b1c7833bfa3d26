#pragma once

namespace engine {
class Transform;
}

// Each chapter's furniture, clutter and hazard marks, kept apart from its layout so either
// can change without the other.
namespace content {
void FurnishMap1(engine::Transform* root);
void FurnishMap2(engine::Transform* root);
void FurnishMap3(engine::Transform* root);
}  // namespace content
