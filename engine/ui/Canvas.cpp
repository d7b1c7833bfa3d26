#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiOverlay.h"

namespace engine {
namespace {
// The runtime's enabled canvases, in the order they were enabled.
struct CanvasRegistry {
    CanvasRegistry() : input(Runtime::Current().Get<InputSystem>()) {
        subscription = input.screenChanged().Add([this] {
            for (auto& c : std::vector<Ref<Canvas>>(canvases))
                if (Canvas* p = c.get()) p->Refresh();
        });
    }
    ~CanvasRegistry() { input.screenChanged().Remove(subscription); }
    InputSystem& input;
    int subscription = 0;
    std::vector<Ref<Canvas>> canvases;
};
CanvasRegistry& Registry() {
    return Runtime::Current().Get<CanvasRegistry>();
}
}  // namespace

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject()->parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

float Canvas::scaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->FactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    float s = scaleFactor();
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    rt->SetLocalRotation(Quaternion::identity());
    rt->SetLocalScale({s, s, 1});
    // Without a rectangle above it, the anchors span nothing and the anchored position is the
    // local position: the screen's centre.
    rt->Place({0, 0}, {0, 0}, {0.5f, 0.5f}, screen * 0.5f, screen / s);
}

void Canvas::OnEnable() {
    Registry().canvases.emplace_back(this);
    Runtime::Current().Get<EventSystem>();
    Runtime::Current().Get<UiOverlay>();
    Refresh();
}

void Canvas::OnDisable() {
    std::erase_if(Registry().canvases, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto& c : Registry().canvases)
        if (Canvas* p = c.get(); p && p->isActiveAndEnabled() && p->isRootCanvas()) out.push_back(p);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::UpdateCanvases() {
    for (Canvas* c : RootCanvases()) {
        c->Refresh();
        // Safe areas first: the rows inside them are laid out in the rectangles they set.
        for (SafeArea* area : c->GetComponentsInChildren<SafeArea>())
            if (area->enabled()) area->Apply();
        auto groups = c->GetComponentsInChildren<HorizontalLayoutGroup>();
        // Children come after their parents in the list: walk it backwards so that a row sized
        // by its children is measured after they are laid out.
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            if ((*it)->enabled()) (*it)->Rebuild();
    }
}

}  // namespace engine
