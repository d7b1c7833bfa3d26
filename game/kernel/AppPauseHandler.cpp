#include "game/kernel/AppPauseHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

engine::Event<bool> AppPauseHandler::pauseChanged;

void AppPauseHandler::Init() {
    auto* go = engine::GameObject::Create("AppPauseHandler");
    go->AddComponent<AppPauseHandler>();
    go->hideInHierarchy = true;
    engine::DontDestroyOnLoad(go);
}

void AppPauseHandler::OnApplicationPause(bool pause) {
    pauseChanged.Invoke(pause);
}
