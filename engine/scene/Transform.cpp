/*
 * Derives world placement from local values and moves objects between parents. The world getters
 * recurse up the parent chain, while the setters convert a world value through the parent and
 * store the local result. Reparenting takes the object's owning pointer out of one sibling list
 * and puts it into another, so the world pose has to be read before the move and written back
 * after it.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// The list that owns `go`: its parent's children, or the scene's roots when it has no parent. The
// const_cast lets SetParent and SetSiblingIndex edit the list through read-only accessors.
std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* go) {
    return go->parent() ? const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->parent()->children())
                        : const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->scene()->roots());
}
}  // namespace

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 pos) {
    Transform* p = parent();
    // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as (14 - 10) / 2 = 2.
    localPosition_ = p ? p->InverseTransformPoint(pos) : pos;
    ++changes_;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    Transform* p = parent();
    localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * q : q).normalized();
    ++changes_;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 pt) const {
    // Scale, then rotation, then translation; InverseTransformPoint undoes them in reverse order.
    // Each of the three calls walks the chain again, so the cost of position() grows faster than
    // the depth.
    return position() + rotation() * Vector3::Scale(lossyScale(), pt);
}

Vector3 Transform::InverseTransformPoint(Vector3 pt) const {
    Vector3 s = lossyScale();
    Vector3 local = Quaternion::Inverse(rotation()) * (pt - position());
    // A zero scale cannot be inverted, so that coordinate becomes 0 rather than infinity.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(local.x, s.x), div(local.y, s.y), div(local.z, s.z)};
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // Closer than about 1e-5 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == go->parent()) return;
    // The walk starts at the target itself, so it catches both self-parenting and descendants. A
    // cycle would leave the objects owning each other and make every parent walk endless.
    for (GameObject* a = target; a; a = a->parent()) {
        if (a == go) {
            Log::Error("Transform.SetParent: an object cannot become a child of itself or of its descendant");
            return;
        }
    }
    // Read now, while parent() still leads through the old parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    bool wasActive = go->activeInHierarchy();

    auto& from = SiblingsOf(go);
    auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
    // Ownership moves out first, so that erase removes an empty pointer and does not destroy the
    // object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    go->parent_ = target;
    ++changes_;
    ++parentChanges_;
    if (target) {
        target->children_.push_back(std::move(owned));
        if (target->scene_ != go->scene_) go->SetSceneRecursive(target->scene_);
    } else {
        go->scene_->roots_.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        // parent_ already names the new parent, so both setters convert into its space.
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent of scale 3 gives local 2. On a zero axis the world scale is
        // kept as the local one, so it is not lost.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    // Only a move that flips the active state, such as one under an inactive parent, needs the
    // refresh.
    if (wasActive != go->activeInHierarchy() && Runtime::HasCurrent()) {
        Runtime::Current().RefreshTree(go);
        if (wasActive) Runtime::Current().OnDeactivated();
    }
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& c = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return c[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    auto& sib = SiblingsOf(gameObject());
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == gameObject()) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& sib = SiblingsOf(gameObject());
    int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from < 0 || from == index) return;
    auto owned = std::move(sib[static_cast<size_t>(from)]);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then B
    // C A D.
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingsOf(gameObject()).size()) - 1);
}

// An empty path returns this transform. Each step takes the first live child with the name and
// does not back up to try a later namesake.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : cur->gameObject()->children())
            if (c->name == part && !c->IsDestroyed()) {
                next = c->transform();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

}  // namespace engine
