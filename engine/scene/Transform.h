#pragma once
#include <cstdint>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// Placement of an object relative to its parent; world values are derived on demand by
// walking the parent chain, so there is no cache to go stale.
class Transform : public Component {
  public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        ++changes_;
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        ++changes_;
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        ++changes_;
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        ++changes_;
    }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    // Hierarchy.
    Transform* parent() const;
    // worldPositionStays keeps the world placement; false keeps the local values (layout).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by "/".
    [[nodiscard]] Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    Transform* root() const;

    // Counts changes to any transform's placement or parent, so that caches of world poses
    // (the physics world's) can tell when nothing has moved since they last looked.
    static std::uint64_t changeCount() { return changes_; }
    // Counts changes of any transform's parent alone: what belongs to which rigid body may
    // have changed.
    static std::uint64_t parentChangeCount() { return parentChanges_; }

  private:
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    static inline std::uint64_t changes_ = 0;
    static inline std::uint64_t parentChanges_ = 0;
};

}  // namespace engine
