#include "game/ui/UIManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/DesktopControls.h"

engine::Ref<engine::GameObject> UIManager::uiRoot_;
std::shared_ptr<PanelConfig> UIManager::config_;
std::unique_ptr<UIManager::PanelMap> UIManager::panels_;

void UIManager::OnInit() {
    InitUI();
}

void UIManager::InitUI() {
    config_ = engine::Resources::Load<PanelConfig>("PanelConfig");
    if (!config_) {
        engine::Log::Error("UIManager: the resource \"PanelConfig\" is missing; no panels are made");
        config_ = std::make_shared<PanelConfig>();
    }
    SpawnRoot();
    InitPanels();
    engine::DontDestroyOnLoad(UIRoot());
}

void UIManager::SpawnRoot() {
    if (UIRoot()) return;
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("UI ROOT");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 15;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<engine::GraphicRaycaster>();
    root->AddComponent<DesktopControls>();
    uiRoot_ = root;
    engine::DontDestroyOnLoad(root);
}

void UIManager::InitPanels() {
    panels_ = std::make_unique<PanelMap>();
    for (const auto& entry : config_->Panels) {
        if (panels_->count(entry.className)) {
            // Two templates of one class: a configuration error; the panels stop here.
            engine::Log::Error("UIManager: PanelConfig lists " + entry.className +
                               " twice; panel start-up stops");
            return;
        }
        BaseUI* panel = SpawnUI(entry);
        if (panel) (*panels_)[entry.className] = panel;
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

const PanelConfig::Entry* UIManager::GetPanel(const std::string& className) {
    if (!config_) return nullptr;
    for (const auto& e : config_->Panels)
        if (e.className == className) return &e;
    return nullptr;
}

UIManager::PanelMap& UIManager::EnsurePanels() {
    if (!panels_) panels_ = std::make_unique<PanelMap>();
    return *panels_;
}

void UIManager::HideAllPanel() {
    for (auto& [key, panel] : EnsurePanels())
        if (panel) panel->gameObject()->SetActive(false);
}

void UIManager::Reset() {
    uiRoot_.reset();
    config_.reset();
    panels_.reset();
}
