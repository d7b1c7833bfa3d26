#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> registry;
    return registry;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) {
    Registry()[name] = std::move(builder);
}
bool Templates::IsRegistered(const std::string& name) {
    return Registry().count(name) > 0;
}

GameObject* Instantiate(const std::string& templateName, Transform* parent) {
    auto it = Registry().find(templateName);
    if (it == Registry().end()) {
        Log::Error("Instantiate: no template named \"" + templateName + "\"");
        return nullptr;
    }
    GameObject* root = nullptr;
    Runtime::Current().Build([&] { root = it->second(parent); });
    return root;
}

GameObject* Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    auto it = Registry().find(templateName);
    if (it == Registry().end()) {
        Log::Error("Instantiate: no template named \"" + templateName + "\"");
        return nullptr;
    }
    GameObject* root = nullptr;
    Runtime::Current().Build([&] {
        root = it->second(parent);
        if (root) {
            root->transform()->SetPosition(position);
            root->transform()->SetRotation(rotation);
        }
    });
    return root;
}

}  // namespace engine
