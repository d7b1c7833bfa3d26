#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Scene;
class GameObject;

// The state of a scene load. With allowSceneActivation false the load holds at 0.9 until it
// is set again.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool failed = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;
};

class SceneManager {
  public:
    using Builder = std::function<void()>;
    // Scenes are builder functions registered by name with the current runtime; the builder
    // makes the scene's objects with GameObject::Create, which puts them into the scene being
    // built.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    [[nodiscard]] static const Builder* Find(const std::string& name);

    // Single mode replaces every loaded scene except the persistent one. The load completes at
    // the start of the next frame.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);
    static Scene* GetActiveScene();
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Event<Scene&>& sceneLoaded();
};

// Marks a root object to survive scene loads (it moves to the persistent scene).
void DontDestroyOnLoad(GameObject* go);

}  // namespace engine
