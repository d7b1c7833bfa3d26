#pragma once
#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// Templates are builders registered with the current runtime; every Instantiate builds a
// fresh copy. A builder makes
// its root under `parent` (or at the scene root when parent is null) and returns it.
class Templates {
  public:
    using Builder = std::function<GameObject*(Transform* parent)>;
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
};

// Builds the template; null (and an error line) for an unknown name.
GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
