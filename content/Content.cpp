#include "content/Content.h"

#include "content/scenes/BootScene.h"
#include "content/ui/PanelTemplates.h"
#include "content/services/ServiceContent.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterAll() {
    engine::SceneManager::Register("Boot", BuildBootScene);
    RegisterPanelTemplates();
    RegisterServiceContent();
}

}  // namespace content
