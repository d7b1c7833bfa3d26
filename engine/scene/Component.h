/*
 * Gives a component a back pointer to its owner and forwards lookups through it. The template
 * bodies are in GameObject.h, so code that calls them must include that header.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  private:
    friend class GameObject;
    // Still null inside a component's own constructor, so the lookups cannot be used there.
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
