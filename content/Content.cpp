#include "content/Content.h"

#include "content/scenes/BootScene.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterAll() {
    engine::SceneManager::Register("Boot", BuildBootScene);
}

}  // namespace content
