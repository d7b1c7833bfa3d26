/*
 * Holds a node of the scene tree: a parent owns its children and components through unique_ptr,
 * while the links upward and to the scene are plain pointers. AddComponent classifies a new
 * component and then attaches it, and the lookup templates search components_ by dynamic_cast, so
 * asking for a base type finds derived components. Lookups skip destroyed components, and the
 * downward ones leave out inactive objects by default. Component's forwarding lookups are defined
 * at the end, where GameObject is complete.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    // A new active object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a derived kind (the UI's rectangle transform).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        return CreateImpl(std::move(name), parent, std::make_unique<TTransform>());
    }
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Kept out of hierarchy listings (debug dumps); it works like any other object.
    bool hideInHierarchy = false;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Setting the current state does nothing and raises no hooks.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* c = owned.get();
        // Compiled in only when T has a ClassifyComponent. It runs before Attach so that the
        // override flags are already set when Attach hands a behaviour to the runtime.
        if constexpr (requires { T::template ClassifyComponent<T>(*c); })
            T::template ClassifyComponent<T>(*c);
        Attach(std::move(owned));
        return c;
    }
    template <class T>
    T* GetComponent() const {
        // Attach order decides between several matches; the transform given to the constructor
        // comes first.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Starting from an inactive object gives null by default, even if the object itself holds
        // a T.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        // Depth first: with children A and B, a match deep under A wins over one directly on B.
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // The search begins with this object and ignores active state all the way up.
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }

    // Breadth-first search of the descendants for the first with this name.
    [[nodiscard]] GameObject* FindDescendant(std::string_view childName) const;

  private:
    friend class Transform;
    friend class Runtime;
    friend class Scene;
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* CreateImpl(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // Tested again at each level, so an inactive child drops its whole subtree while its
        // siblings are still collected.
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    void SetSceneRecursive(Scene* s);

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    // Not owning: the transform itself is held by components_.
    Transform* transform_ = nullptr;
    // Null for a root, which is owned by its scene's roots_ instead.
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    // This object's own switch; activeInHierarchy also requires it of every ancestor.
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
