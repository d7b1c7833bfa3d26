#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Calls visit on each enabled group from the object up, stopping after one that ignores its
// parents.
template <class Visit>
void ForEachGroup(const GameObject* go, Visit visit) {
    for (const GameObject* g = go; g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups) return;
        }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool blocks = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::Interactable(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

}  // namespace engine
