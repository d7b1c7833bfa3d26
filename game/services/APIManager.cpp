/*
 * Bootstraps the game's service objects from templates. CreateAdServices makes the ad object,
 * while Init makes the persistent "API Controller" once per runtime and hands its
 * RemoteConfigController the text of the declaration resource. A missing template, controller or
 * resource does not stop the game.
 */
#include "game/services/APIManager.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/services/RemoteConfigController.h"

namespace {
// Per runtime, so every test and every run starts without the service object.
struct ApiState {
    bool loaded = false;
};
}  // namespace

bool APIManager::isLoadAPI() {
    return engine::Runtime::Current().Get<ApiState>().loaded;
}

const char* APIManager::DeclarationName() {
    return "android_Config";
}

void APIManager::CreateAdServices() {
    if (engine::GameObject* go = engine::Instantiate(kAdServices)) go->name = kAdServices;
}

void APIManager::Init() {
    ApiState& state = engine::Runtime::Current().Get<ApiState>();
    if (state.loaded) return;
    // Raised before the object is created, so a second call returns early even when Instantiate
    // gave null, and isLoadAPI() is already true then.
    state.loaded = true;
    engine::GameObject* go = engine::Instantiate(kServiceObject);
    if (!go) return;
    go->name = kServiceObject;
    engine::DontDestroyOnLoad(go);
    InitRemoteConfig(go->GetComponentInChildren<RemoteConfigController>());
}

void APIManager::InitRemoteConfig(RemoteConfigController* controller) {
    engine::Log::Info("RemoteConfigManager Init()");
    if (!controller) {
        engine::Log::Error(std::string(kServiceObject) + " carries no RemoteConfigController");
        return;
    }
    std::shared_ptr<std::string> declaration = engine::Resources::Load<std::string>(DeclarationName());
    if (!declaration) engine::Log::Error(std::string("no resource named ") + DeclarationName());
    // The controller is started even without a declaration; it then gets an empty text.
    controller->Init(declaration ? *declaration : "");
}
