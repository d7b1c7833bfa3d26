/*
 * Shows, hides and finds panels by type, using each class's kClassName as the key into a shared
 * cache. ShowPanel makes a missing panel from its configured template, caches it and brings it to
 * the front; later calls reuse that instance. HidePanel and Panel only look in the cache and never
 * create a panel.
 */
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
// by class name, per runtime. Each panel class names itself with a static kClassName.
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
        // The second test catches a cached panel whose object has since been destroyed: its entry
        // remains but the reference is empty, so a new one is made.
        if (!panels.count(key) || !panels[key]) {
            T* spawned = SpawnUI<T>(false);
            if (!spawned) return nullptr;
            panels[key] = spawned;
        }
        // The cast is unchecked, so the template listed under a class name must carry a panel of
        // that very class.
        T* panel = static_cast<T*>(panels[key].get());
        // Activation comes before SetInfo, so what a panel resets in OnEnable cannot wipe out what
        // SetInfo prepares; the tutorial panel depends on this.
        panel->gameObject()->SetActive(true);
        panel->SetInfo();
        panel->Show(duration);
        // The last sibling is drawn over the others, so the panel shown most recently lies on top.
        panel->transform()->SetAsLastSibling();
        return panel;
    }

    // Does nothing for a panel that was never made. It switches the object off without calling
    // OnHide.
    template <class T>
    static void HidePanel() {
        PanelMap& panels = EnsurePanels();
        auto it = panels.find(T::kClassName);
        if (it != panels.end() && it->second) it->second->gameObject()->SetActive(false);
    }

    static void HideAllPanel();

    // Hidden panels are found too, so a result that is not null does not mean the panel is on
    // screen.
    template <class T>
    static T* Panel() {
        const PanelMap* panels = Panels();
        if (!panels) return nullptr;
        auto it = panels->find(T::kClassName);
        return it == panels->end() ? nullptr : static_cast<T*>(it->second.get());
    }

    static const PanelMap* Panels();
    static engine::GameObject* Root() { return UIRoot(); }

  protected:
    static BaseUI* SpawnUI(const PanelConfig::Entry& panel);
    // Looks up the template by T's name and leaves the building to the other overload. The checked
    // cast gives null when the template's panel is of another class.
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
        // Names the object after its class, whatever the template is called.
        panel->gameObject()->name = T::kClassName;
        panel->gameObject()->hideInHierarchy = false;
        return dynamic_cast<T*>(panel);
    }

  private:
    // The root, the configuration and the cache of one run: a runtime module, so a new runtime
    // starts with no panels.
    struct State {
        engine::Ref<engine::GameObject> uiRoot;
        std::shared_ptr<PanelConfig> config;
        // Null until the first use or InitPanels, which Panels() reports as null rather than as an
        // empty map.
        std::unique_ptr<PanelMap> panels;
    };
    static State& S();
    static engine::GameObject* UIRoot();
    static const PanelConfig::Entry* GetPanel(const std::string& className);
    static PanelMap& EnsurePanels();
};
