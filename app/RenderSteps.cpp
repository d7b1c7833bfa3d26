#include <optional>
#include <string>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/render/Renderer.h"

namespace app {

// {"screenshot": PATH}: the current frame as a PNG. A headless run draws nothing, so there
// the step writes no file and says so ("written": false) without failing the scenario.
void RegisterRenderScenarioSteps() {
    Scenario::RegisterStep(
        "screenshot",
        [](const Scenario::Json& a) -> std::optional<std::string> {
            if (!a.is_string() || a.get<std::string>().empty()) return "needs the path of the PNG to write";
            return std::nullopt;
        },
        [](Session&, const Scenario::Json& a) {
            auto& renderer = engine::Renderer::Current();
            Scenario::Outcome o;
            bool drawn = renderer.backend().draws();
            bool written = drawn && renderer.SaveScreenshot(a.get<std::string>());
            o.ok = written || !drawn;
            o.details["written"] = written;
            return o;
        });
    // {"draw": true | false}: whether the frames that follow are drawn; off, a windowed script
    // runs to its next screenshot without paying for every frame.
    Scenario::RegisterStep(
        "draw",
        [](const Scenario::Json& a) -> std::optional<std::string> {
            if (!a.is_boolean()) return "needs true or false";
            return std::nullopt;
        },
        [](Session&, const Scenario::Json& a) {
            engine::Renderer::Current().drawFrames = a.get<bool>();
            return Scenario::Outcome{};
        });
    // {"overlay": true | false}: shows or hides the debug overlay (navigation mesh, paths), as
    // its key does, so screenshots can show it.
    Scenario::RegisterStep(
        "overlay",
        [](const Scenario::Json& a) -> std::optional<std::string> {
            if (!a.is_boolean()) return "needs true or false";
            return std::nullopt;
        },
        [](Session&, const Scenario::Json& a) {
            engine::DebugOverlay::Current().SetVisible(a.get<bool>());
            Scenario::Outcome o;
            o.ok = true;
            o.details["painters"] = engine::DebugOverlay::Current().PainterNames();
            return o;
        });
}

}  // namespace app
