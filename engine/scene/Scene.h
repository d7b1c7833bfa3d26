#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

// A loaded scene owns its root objects (and through them every descendant).
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Unique to this load of the scene, even when a later scene lives at the same address:
    // per-scene state kept elsewhere (the render settings) is found by it.
    uint64_t handle() const { return handle_; }

  private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    bool loaded_ = true;
    uint64_t handle_ = NextHandle();
    static uint64_t NextHandle() {
        static uint64_t next = 0;
        return ++next;
    }
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
