#include "engine/scene/Resources.h"

#include <map>
#include <utility>

namespace engine {
namespace {
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Registry() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> registry;
    return registry;
}
}  // namespace

void Resources::RegisterRaw(std::type_index type, const std::string& name, std::shared_ptr<void> value) {
    Registry()[{type, name}] = std::move(value);
}
std::shared_ptr<void> Resources::LoadRaw(std::type_index type, const std::string& name) {
    auto it = Registry().find({type, name});
    return it == Registry().end() ? nullptr : it->second;
}
void Resources::Clear() {
    Registry().clear();
}

}  // namespace engine
