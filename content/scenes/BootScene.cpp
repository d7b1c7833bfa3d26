#include "content/scenes/BootScene.h"

#include "content/kit/Scale.h"
#include "content/scenes/ChapterScenes.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MainCamController.h"
#include "game/guidance/ShowSuggestController.h"
#include "game/items/RaycastHitItems.h"
#include "game/ui/Loading.h"

namespace content {
namespace {
// The usual hand-over between the player's view and a scripted one.
constexpr float kBlendTime = 0.5f;
constexpr int kHintSeconds = 60;
}  // namespace

void BuildBootScene() {
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->SetMapMax(kChapterCount);

    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* eyes = camera->AddComponent<engine::Camera>();
    eyes->nearClipPlane = kit::kNearPlane;
    eyes->farClipPlane = kit::kFarPlane;
    auto* brain = camera->AddComponent<engine::CameraBrain>();
    brain->defaultBlendTime = kBlendTime;
    camera->AddComponent<engine::AudioListener>();
    // Taps no control takes reach the world: the water pipes are turned by touching them. The
    // player's own body, which a mini-game's view may look past, takes none.
    camera->AddComponent<engine::PhysicsRaycaster>()->eventMask = RaycastHitItems::RaycastMask();
    auto* camController = camera->AddComponent<MainCamController>();
    camController->cameraBrain = brain;

    auto* controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    controller->playerPrefab = "Player";
    controller->SetMainCamController(camController);

    // Hints every minute by default; the remote configuration may change the interval.
    auto* hints = engine::GameObject::Create("ShowSuggestController")->AddComponent<ShowSuggestController>();
    hints->timeShowSuggest = kHintSeconds;

    engine::GameObject::Create("Loading")->AddComponent<Loading>();
}

}  // namespace content
