/*
 * Keeps scene builders by name for the current runtime and passes scene queries and load requests
 * on to it. Register files a builder under a name and Find hands it out again; nothing is built
 * here.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// The scenes the content registered with this runtime: a new runtime knows none, so no run
// builds another run's scenes.
struct SceneRegistry {
    std::map<std::string, SceneManager::Builder> builders;
};
std::map<std::string, SceneManager::Builder>& Registry() {
    return Runtime::Current().Get<SceneRegistry>().builders;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    Registry()[name] = std::move(builder);
}
bool SceneManager::IsRegistered(const std::string& name) {
    return Registry().count(name) > 0;
}
const SceneManager::Builder* SceneManager::Find(const std::string& name) {
    auto it = Registry().find(name);
    // Points into the map: adding other names leaves it valid, since map nodes stay put.
    return it == Registry().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(const std::string& name) {
    // The returned operation is dropped, so a caller that wants to follow the load uses
    // LoadSceneAsync.
    Runtime::Current().RequestLoad(name, false);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
    return Runtime::Current().RequestLoad(name, additive);
}
Scene* SceneManager::GetActiveScene() {
    return Runtime::Current().activeScene();
}
int SceneManager::sceneCount() {
    return static_cast<int>(Runtime::Current().loadedScenes().size());
}
Scene* SceneManager::GetSceneAt(int index) {
    auto& s = Runtime::Current().loadedScenes();
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int>(s.size()) ? s[static_cast<size_t>(index)].get() : nullptr;
}
Event<Scene&>& SceneManager::sceneLoaded() {
    return Runtime::Current().sceneLoaded();
}

void DontDestroyOnLoad(GameObject* go) {
    if (go) Runtime::Current().MoveToPersistent(go);
}

}  // namespace engine
