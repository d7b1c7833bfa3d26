#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/ui/BaseUI.h"
#include "game/ui/PanelConfig.h"

// The panel manager: the root canvas "UI ROOT" and one cached instance of every panel, found
// by class name. Each panel class names itself with a static kClassName.
class UIManager {
  public:
    using PanelMap = std::map<std::string, engine::Ref<BaseUI>>;

    static void OnInit();
    static void InitUI();
    static void SpawnRoot();
    static void InitPanels();

    template <class T>
    static T* ShowPanel(float duration) {
        if (!UIRoot()) SpawnRoot();
        const std::string key = T::kClassName;
        PanelMap& panels = EnsurePanels();
        if (!panels.count(key) || !panels[key]) {
            T* spawned = SpawnUI<T>(false);
            if (!spawned) return nullptr;
            panels[key] = spawned;
        }
        T* panel = static_cast<T*>(panels[key].get());
        panel->gameObject()->SetActive(true);
        panel->SetInfo();
        panel->Show(duration);
        panel->transform()->SetAsLastSibling();
        return panel;
    }

    template <class T>
    static void HidePanel() {
        PanelMap& panels = EnsurePanels();
        auto it = panels.find(T::kClassName);
        if (it != panels.end() && it->second) it->second->gameObject()->SetActive(false);
    }

    static void HideAllPanel();

    template <class T>
    static T* Panel() {
        if (!panels_) return nullptr;
        auto it = panels_->find(T::kClassName);
        return it == panels_->end() ? nullptr : static_cast<T*>(it->second.get());
    }

    static const PanelMap* Panels() { return panels_.get(); }
    static engine::GameObject* Root() { return UIRoot(); }
    // Forgets the root and the cache (the objects go with the runtime); for a new run.
    static void Reset();

  protected:
    static BaseUI* SpawnUI(const PanelConfig::Entry& panel);
    template <class T>
    static T* SpawnUI(bool isActivate) {
        const PanelConfig::Entry* entry = GetPanel(T::kClassName);
        if (!entry) {
            engine::Log::Error(std::string("UIManager: no panel template for ") + T::kClassName);
            return nullptr;
        }
        BaseUI* panel = SpawnUI(*entry);
        if (!panel) return nullptr;
        panel->gameObject()->SetActive(isActivate);
        panel->gameObject()->name = T::kClassName;
        panel->gameObject()->hideInHierarchy = false;
        return dynamic_cast<T*>(panel);
    }

  private:
    static engine::GameObject* UIRoot() { return uiRoot_.get(); }
    static const PanelConfig::Entry* GetPanel(const std::string& className);
    static PanelMap& EnsurePanels();

    static engine::Ref<engine::GameObject> uiRoot_;
    static std::shared_ptr<PanelConfig> config_;
    static std::unique_ptr<PanelMap> panels_;
};
