/*
 * Turns the system's pause callback into an event kept by the current runtime. Init makes a hidden
 * object that survives scene loads and receives the callback. Listeners use the event itself, so
 * they need no reference to that object.
 */
#include "game/kernel/AppPauseHandler.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {
struct PauseRelay {
    engine::Event<bool> changed;
};
}  // namespace

engine::Event<bool>& AppPauseHandler::pauseChanged() {
    return engine::Runtime::Current().Get<PauseRelay>().changed;
}

engine::Event<bool>* AppPauseHandler::FindPauseChanged() {
    // Null stands both for no current runtime and for a runtime without a relay, so callers must
    // test the result.
    if (!engine::Runtime::HasCurrent()) return nullptr;
    auto* relay = engine::Runtime::Current().Find<PauseRelay>();
    return relay ? &relay->changed : nullptr;
}

void AppPauseHandler::Init() {
    auto* go = engine::GameObject::Create("AppPauseHandler");
    go->AddComponent<AppPauseHandler>();
    go->hideInHierarchy = true;
    engine::DontDestroyOnLoad(go);
}

void AppPauseHandler::OnApplicationPause(bool pause) {
    pauseChanged().Invoke(pause);
}
