/*
 * Registers the game's content with the engine in one call: the layers first, then the scenes by
 * name, then the player, item, minigame and panel templates, and last the services and audio.
 */
#include "content/Content.h"

#include "content/PanelTemplates.h"
#include "content/audio/AudioContent.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/Layers.h"
#include "content/minigames/ThrowBasketball.h"
#include "content/minigames/WeightBalance.h"
#include "content/player/PlayerTemplates.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/TestAIScene.h"
#include "content/services/ServiceContent.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterAll() {
    kit::RegisterLayers();
    // A scene is registered as a name and a build function; the name is what
    // SceneManager::LoadScene takes.
    engine::SceneManager::Register("Boot", BuildBootScene);
    RegisterChapterScenes();
    engine::SceneManager::Register("TestAI", BuildTestAIScene);
    RegisterPlayerTemplates();
    items::RegisterItemTemplates();
    minigames::RegisterBasketballTemplates();
    minigames::RegisterWeightCubeTemplates();
    RegisterPanelTemplates();
    RegisterServiceContent();
    RegisterAudioContent();
}

}  // namespace content
