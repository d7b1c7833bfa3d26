#pragma once
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Destruction takes effect at the end of the frame's update work.
inline void Destroy(Object* object) {
    Runtime::Current().Destroy(object);
}
inline void DestroyImmediate(Object* object) {
    Runtime::Current().DestroyImmediate(object);
}

namespace detail {
template <class T, class Visit>
bool VisitActive(GameObject* go, Visit& visit) {
    if (!go->activeSelf()) return true;
    for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
            if (!visit(t)) return false;
    for (size_t i = 0; i < go->children().size(); ++i)
        if (!VisitActive<T>(go->children()[i].get(), visit)) return false;
    return true;
}
template <class T, class Visit>
void VisitAllActive(Visit visit) {
    for (Scene* s : Runtime::Current().SearchOrder())
        for (size_t i = 0; i < s->roots().size(); ++i)
            if (!VisitActive<T>(s->roots()[i].get(), visit)) return;
}
}  // namespace detail

// Active objects of all loaded scenes, in scene order, depth first.
template <class T>
[[nodiscard]] T* FindObjectOfType() {
    T* found = nullptr;
    detail::VisitAllActive<T>([&](T* t) {
        found = t;
        return false;
    });
    return found;
}
template <class T>
[[nodiscard]] std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    detail::VisitAllActive<T>([&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}
// The first active object with this name, searched like FindObjectOfType.
[[nodiscard]] GameObject* FindGameObject(std::string_view name);

}  // namespace engine
