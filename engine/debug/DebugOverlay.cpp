/*
 * Keeps a list of named painters and runs them in name order while the overlay is visible. The
 * constructor hooks the toggle key into the UIEvents phase and registers a first painter,
 * "render", that prints frame statistics. SetVisible creates the scene object whose
 * DebugOverlayView calls back into Paint.
 */
#include "engine/debug/DebugOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/debug/DebugDraw.h"
#include "engine/debug/DebugOverlayView.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {

DebugOverlay::DebugOverlay() {
    // After the input phase, whichever module was made first.
    Runtime::Current().AddPhaseHook(Phase::UIEvents, [this] {
        if (Input::GetKeyDown(toggleKey)) Toggle();
    });
    // What the last frame cost, in the top left corner.
    AddPainter("render", [](const DebugDraw& draw) {
        const Renderer& r = Renderer::Current();
        const FrameStats s = r.stats();
        float ms = r.frameMilliseconds();
        char text[160];
        // The ms check avoids dividing by zero before a frame time exists: 20 ms prints 50 fps, 0
        // ms prints 0.
        std::snprintf(text, sizeof text, "frame %.1f ms (%.0f fps)\ndraw calls %d\nlights %d, %d shadowed",
                      ms, ms > 0 ? 1000 / ms : 0.0f, s.drawCalls, s.lights, s.shadowMaps);
        draw.Text({12, 12}, text, Color(1, 1, 0.6f, 1), 18);
    });
}

DebugOverlay::~DebugOverlay() = default;

DebugOverlay& DebugOverlay::Current() {
    return Runtime::Current().Get<DebugOverlay>();
}

void DebugOverlay::SetVisible(bool visible) {
    visible_ = visible;
    // The object is made on the first show and reused afterwards. Should it be destroyed, view_
    // reads as empty and the next show makes another.
    if (visible_ && !view_) {
        GameObject* go = GameObject::Create("Debug Overlay");
        DontDestroyOnLoad(go);
        go->AddComponent<DebugOverlayView>();
        view_ = go;
    }
    if (GameObject* go = view_.get()) go->SetActive(visible_);
}

int DebugOverlay::AddPainter(std::string name, Painter painter) {
    painters_.push_back({nextId_, std::move(name), std::move(painter)});
    // A stable sort keeps painters of equal name in the order they were added.
    std::stable_sort(painters_.begin(), painters_.end(),
                     [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return nextId_++;
}

void DebugOverlay::RemovePainter(int id) {
    std::erase_if(painters_, [id](const Entry& e) { return e.id == id; });
}

std::vector<std::string> DebugOverlay::PainterNames() const {
    std::vector<std::string> names;
    for (const auto& e : painters_) names.push_back(e.name);
    return names;
}

// Painters must not add or remove painters from here, as that would change the vector being
// walked.
void DebugOverlay::Paint(const DebugDraw& draw) const {
    for (const auto& e : painters_)
        if (e.painter) e.painter(draw);
}

}  // namespace engine
