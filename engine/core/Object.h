#pragma once
#include <memory>

namespace engine {

// Shared with every Ref to an object; flips to false when the object is destroyed, so a
// Ref can tell "gone" from "here" without owning anything.
struct Liveness {
    bool alive = true;
};

// Base of everything that lives in a scene and can be destroyed.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return !life_->alive; }
    const std::shared_ptr<Liveness>& life() const { return life_; }
    int GetInstanceID() const { return id_; }

  protected:
    friend class Runtime;
    void MarkDestroyed() { life_->alive = false; }

  private:
    std::shared_ptr<Liveness> life_;
    int id_;
};

// "Exists and is not destroyed".
inline bool Alive(const Object* o) {
    return o && !o->IsDestroyed();
}

}  // namespace engine
