/*
 * Builds the object tree and keeps its ownership, parent and scene links in step. An object is
 * created with its transform, then filed under its parent or among a scene's roots, and later
 * components come in through Attach. Changes that may affect life-cycle hooks are passed to the
 * current runtime.
 */
#include "engine/scene/GameObject.h"

#include <deque>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string n, std::unique_ptr<Transform> t) : name(std::move(n)) {
    // Taken before t is moved into components_, which owns the transform from then on.
    transform_ = t.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, so a child's destructor never sees a half-destroyed parent.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateImpl(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateImpl(std::string name, Transform* parent,
                                   std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
    GameObject* go = owned.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        go->parent_ = p;
        go->scene_ = p->scene_;
        p->children_.push_back(std::move(owned));
    } else {
        // Only a root needs a current runtime here; a child takes its scene from the parent.
        Scene& s = Runtime::Current().SceneForNewObjects();
        go->scene_ = &s;
        s.roots_.push_back(std::move(owned));
    }
    return go;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Read before the flag changes: under an inactive parent it is false before and after, so
    // nothing is refreshed.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    if (was == activeInHierarchy() || !Runtime::HasCurrent()) return;
    Runtime::Current().RefreshTree(this);
    if (!value) Runtime::Current().OnDeactivated();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before the refresh, because isActiveAndEnabled reads the owner.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && Runtime::HasCurrent())
        Runtime::Current().RefreshBehaviour(b);
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetSceneRecursive(s);
}

GameObject* GameObject::FindDescendant(std::string_view childName) const {
    std::deque<const GameObject*> queue;
    for (auto& c : children_) queue.push_back(c.get());
    while (!queue.empty()) {
        const GameObject* g = queue.front();
        queue.pop_front();
        // A destroyed match is passed over, yet its children still join the queue.
        if (g->name == childName && !g->IsDestroyed()) return const_cast<GameObject*>(g);
        for (auto& c : g->children_) queue.push_back(c.get());
    }
    return nullptr;
}

}  // namespace engine
