#pragma once

class MapController;

namespace engine {
class Transform;
}

// Each chapter's narrator lines and hints: where they are spoken and switched on, and what a
// bought hint does there. Kept apart from the layout so that either can change on its own.
namespace content {
void GuideMap1(MapController* map, engine::Transform* root);
void GuideMap2(MapController* map, engine::Transform* root);
}  // namespace content
