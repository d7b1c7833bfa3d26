#include "content/items/FurnitureTemplates.h"
#include "content/look/ChapterDressing.h"
#include "content/props/PropKit.h"
#include "content/scenes/ChapterFurnishing.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content::look {
namespace {
bool InLampRow(const engine::GameObject* go, const engine::Transform* root) {
    for (; go && go != root->gameObject(); go = go->parent())
        if (go->name.rfind(items::kLampRowPrefix, 0) == 0) return true;
    return false;
}
}  // namespace

void Furnish(const std::string& map, engine::Transform* root) {
    if (map == "Map1") FurnishMap1(root);
    if (map == "Map2") FurnishMap2(root);
    if (map == "Map3") FurnishMap3(root);
    // Every lamp hangs from something a player can see; a row of lamps brings its own, and a
    // light that is off until something happens (the glow beyond an exit door) is no lamp.
    for (engine::Light* l : root->gameObject()->GetComponentsInChildren<engine::Light>(true)) {
        if (l->type != engine::Light::Type::Point || InLampRow(l->gameObject(), root)) continue;
        if (!l->gameObject()->activeInHierarchy()) continue;
        props::LampFixture(root, {.name = l->gameObject()->name,
                                  .position = l->transform()->position() + engine::Vector3(0, 0.2f, 0),
                                  .glow = l->color});
    }
}

}  // namespace content::look
