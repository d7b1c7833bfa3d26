/*
 * Builds the root canvas and fills the cache with one hidden instance of each configured panel.
 * InitUI loads the configuration, makes the root and then the panels, in that order, because each
 * panel is built under the root. The state hangs on the current runtime and is shared with the
 * templates in the header, which show, hide and find panels by class name.
 */
#include "game/ui/UIManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ChapterScreens.h"
#include "game/ui/DesktopControls.h"

UIManager::State& UIManager::S() {
    return engine::Runtime::Current().Get<State>();
}

engine::GameObject* UIManager::UIRoot() {
    return S().uiRoot.get();
}

// Comes back null without a runtime, without a state or before the map is made, so it can be asked
// at any time. Panel<T>() relies on that.
const UIManager::PanelMap* UIManager::Panels() {
    if (!engine::Runtime::HasCurrent()) return nullptr;
    auto* state = engine::Runtime::Current().Find<State>();
    return state ? state->panels.get() : nullptr;
}

void UIManager::OnInit() {
    InitUI();
}

void UIManager::InitUI() {
    State& s = S();
    s.config = engine::Resources::Load<PanelConfig>("PanelConfig");
    if (!s.config) {
        engine::Log::Error("UIManager: the resource \"PanelConfig\" is missing; no panels are made");
        // An empty configuration lets InitPanels walk a list of nothing instead of following a
        // null pointer.
        s.config = std::make_shared<PanelConfig>();
    }
    SpawnRoot();
    InitPanels();
    engine::DontDestroyOnLoad(UIRoot());
}

void UIManager::SpawnRoot() {
    // ShowPanel may already have made the root before InitUI runs; a second one would split the
    // panels over two canvases.
    if (UIRoot()) return;
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("UI ROOT");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 15;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Halfway between matching the width and matching the height of the 1920 x 1080 reference.
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<engine::GraphicRaycaster>();
    root->AddComponent<DesktopControls>();
    root->AddComponent<ChapterScreens>();
    S().uiRoot = root;
    engine::DontDestroyOnLoad(root);
}

void UIManager::InitPanels() {
    State& s = S();
    s.panels = std::make_unique<PanelMap>();
    // A copy: a panel's start-up may look up the configuration while the list is walked.
    const std::shared_ptr<PanelConfig> config = s.config;
    PanelMap& panels = *s.panels;
    for (const auto& entry : config->Panels) {
        // With the entries A, B, A, C the panels A and B are made and the walk ends at the second
        // A. C is still in the configuration, so ShowPanel can make it when it is first asked for.
        if (panels.count(entry.className)) {
            // Two templates of one class: a configuration error; the panels stop here.
            engine::Log::Error("UIManager: PanelConfig lists " + entry.className +
                               " twice; panel start-up stops");
            return;
        }
        BaseUI* panel = SpawnUI(entry);
        // A failed panel is not cached, so ShowPanel tries its template again.
        if (panel) panels[entry.className] = panel;
    }
}

BaseUI* UIManager::SpawnUI(const PanelConfig::Entry& entry) {
    BaseUI* panel = nullptr;
    // Made and hidden inside one build, so a panel wakes the first time it is shown.
    engine::Runtime::Current().Build([&] {
        // Built straight under the root, so that anchored layouts resolve against the screen.
        engine::GameObject* go = engine::Instantiate(entry.templateName, UIRoot()->transform());
        if (!go) return;
        go->SetActive(false);
        panel = go->GetComponent<BaseUI>();
        if (!panel)
            engine::Log::Error("UIManager: template " + entry.templateName + " has no panel component");
    });
    return panel;
}

// The pointer leads into the configuration's own list, so it is good only while that configuration
// is kept and its list unchanged. Null means that no entry has this name.
const PanelConfig::Entry* UIManager::GetPanel(const std::string& className) {
    const auto& config = S().config;
    if (!config) return nullptr;
    for (const auto& e : config->Panels)
        if (e.className == className) return &e;
    return nullptr;
}

// Unlike Panels(), makes the map when there is none, so panels can be shown or hidden before
// InitPanels has run.
UIManager::PanelMap& UIManager::EnsurePanels() {
    State& s = S();
    if (!s.panels) s.panels = std::make_unique<PanelMap>();
    return *s.panels;
}

void UIManager::HideAllPanel() {
    // Switches the objects off directly, without going through OnHide. An entry whose panel is
    // gone is skipped.
    for (auto& [key, panel] : EnsurePanels())
        if (panel) panel->gameObject()->SetActive(false);
}
