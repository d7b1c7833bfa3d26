#include "engine/scene/Resources.h"

#include <map>
#include <utility>

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {
// Per runtime: a resource one run registered (or replaced) is not seen by the next.
struct ResourceRegistry {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> values;
};
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Registry() {
    return Runtime::Current().Get<ResourceRegistry>().values;
}
}  // namespace

void Resources::RegisterRaw(std::type_index type, const std::string& name, std::shared_ptr<void> value) {
    Registry()[{type, name}] = std::move(value);
}
std::shared_ptr<void> Resources::LoadRaw(std::type_index type, const std::string& name) {
    auto it = Registry().find({type, name});
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace engine
