/*
 * Stores named builder functions and turns a name into a new object tree on request. Both
 * Instantiate overloads look the name up first and then run the builder inside Runtime::Build; the
 * second one also gives the root a world pose.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Per runtime, like the scenes: the content registers its templates with each new runtime.
struct TemplateRegistry {
    std::map<std::string, Templates::Builder> builders;
};
std::map<std::string, Templates::Builder>& Registry() {
    return Runtime::Current().Get<TemplateRegistry>().builders;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its earlier builder.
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
    // A builder may register further templates while it runs, because inserting into a std::map
    // leaves `it` valid.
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
        // The pose is in world space even under a parent, and it is skipped when the builder
        // returned null.
        if (root) {
            root->transform()->SetPosition(position);
            root->transform()->SetRotation(rotation);
        }
    });
    return root;
}

}  // namespace engine
