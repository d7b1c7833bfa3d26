#include "app/BrowserApp.h"

#include <emscripten.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/Scenario.h"
#include "app/Session.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Desktop.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/LinkOpener.h"

namespace app {
namespace {
EM_JS(void, ScenarioEndedInPage, (int code), {
    if (Module.shiverScenarioEnded) Module.shiverScenarioEnded(code);
});

// What lives from main to the page's end: the page's loop calls back into it.
struct Page {
    std::unique_ptr<Session> session;
    std::unique_ptr<engine::Desktop> desktop;
    std::optional<Scenario> scenario;
    size_t step = 0;
    bool ended = false;
    bool paused = false;
};
Page* page = nullptr;

void EndScenario(bool passed) {
    page->ended = true;
    const int code = passed ? 0 : 1;
    std::printf("shiver: the scenario %s\n", passed ? "passed" : "failed");
    std::fflush(stdout);
    ScenarioEndedInPage(code);
}

// One step a turn of the page's loop, undrawn, then the state it left drawn once, so the page
// stays alive and shows where the script is without paying for every frame.
void ScenarioTurn() {
    if (page->ended) return;
    if (page->step >= page->scenario->size()) return EndScenario(true);
    auto& renderer = engine::Renderer::Current();
    renderer.drawFrames = false;
    const bool ok = page->scenario->RunStep(*page->session, page->step++, std::cout);
    renderer.drawFrames = true;
    renderer.Render();
    if (!ok) EndScenario(false);
}

void Turn() {
    try {
        if (page->scenario) {
            ScenarioTurn();
        } else {
            page->session->Frame();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shiver: %s\n", e.what());
    }
    engine::Browser::WriteThrough();
}
}  // namespace

int RunInBrowser(Options options) {
    options.dataDir = engine::Browser::kDataDir;
    page = new Page();
    std::string error;
    if (!options.scenario.empty()) {
        page->scenario = Scenario::Load(options.scenario, error);
        if (!page->scenario) {
            std::fprintf(stderr, "shiver: %s\n", error.c_str());
            EndScenario(false);
            return 2;
        }
    }
    // Scenarios run on the simulated clock, as on the desktop; play follows the real one.
    page->session = std::make_unique<Session>(options, !page->scenario);
    engine::Preferences::SetWrittenHook([] { engine::Browser::StoreChanged(); });
    engine::Desktop::Options d;
    d.window.width = options.windowWidth;
    d.window.height = options.windowHeight;
    page->desktop = engine::Desktop::Open(d, error);
    if (!page->desktop) {
        std::fprintf(stderr, "shiver: %s; the browser gives no WebGL 2\n", error.c_str());
        return 1;
    }
    if (page->scenario) {
        page->session->runtime().Get<engine::InputSystem>().captureDevicePointer = false;
    } else {
        engine::sdk::LinkOpener::Get().SetDesktopOpener(
            [](const std::string& url) { return engine::Desktop::OpenUrl(url); });
    }
    // The page's own frame pace (its display's refresh), never blocking it.
    emscripten_set_main_loop(Turn, 0, false);
    return 0;
}

}  // namespace app

// Called by the page's script (web/shell.js).
extern "C" {

// The page was hidden, closed or held upright (1), or is back (0): the game hears it as an
// app's pause, and the store goes to IndexedDB at once.
EMSCRIPTEN_KEEPALIVE void shiver_page_hidden(int hidden) {
    if (!app::page || !app::page->session) return;
    const bool paused = hidden != 0;
    if (paused != app::page->paused) {
        app::page->paused = paused;
        app::page->session->runtime().NotifyPause(paused);
    }
    if (paused) engine::Browser::WriteThrough();
}

// Runs one scenario step in the running game and returns its line: what the page's tests read
// the game's state through (a dump, an expectation) while they play it by touch.
EMSCRIPTEN_KEEPALIVE const char* shiver_step(const char* stepJson) {
    static std::string line;
    if (!app::page || !app::page->session) return "";
    std::string error;
    auto scenario = app::Scenario::Parse(std::string("{\"steps\": [") + stepJson + "]}", error);
    if (!scenario || scenario->size() != 1) {
        app::Scenario::Json refused = app::Scenario::Json::object();
        refused["ok"] = false;
        refused["error"] = scenario ? "one step at a time" : error;
        line = refused.dump();
        return line.c_str();
    }
    std::ostringstream out;
    scenario->RunStep(*app::page->session, 0, out);
    line = out.str();
    return line.c_str();
}
}
