/*
 * Finds a game object by name, going through the scenes in search order and testing each parent
 * before its children. An inactive or destroyed object is skipped together with everything beneath
 * it.
 */
#include "engine/scene/Objects.h"

namespace engine {

GameObject* FindGameObject(std::string_view name) {
    GameObject* found = nullptr;
    // False stops the whole walk; true moves on to the next sibling.
    std::function<bool(GameObject*)> visit = [&](GameObject* go) {
        if (!go->activeSelf() || go->IsDestroyed()) return true;
        if (go->name == name) {
            found = go;
            return false;
        }
        for (size_t i = 0; i < go->children().size(); ++i)
            if (!visit(go->children()[i].get())) return false;
        return true;
    };
    for (Scene* s : Runtime::Current().SearchOrder())
        for (size_t i = 0; i < s->roots().size(); ++i)
            if (!visit(s->roots()[i].get())) return found;
    return found;
}

}  // namespace engine
