#include "content/scenes/BootScene.h"

#include "engine/scene/GameObject.h"

namespace content {

void BuildBootScene() {
    // The game manager, controller, main camera and loading screen join this scene as their
    // systems arrive; until then the scene marks where start-up hands over to play.
    engine::GameObject::Create("Boot");
}

}  // namespace content
