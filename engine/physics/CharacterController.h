#pragma once
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// An upright capsule that moves only when told, colliding and sliding along what is solid:
// it climbs ledges up to stepOffset, refuses slopes steeper than slopeLimit, and keeps
// skinWidth away from surfaces. It is its object's collider: triggers notice it and rays hit
// it. Dynamic bodies bump into it; it never pushes them. It reads its position from the
// transform at every move, so code may place it anywhere between moves.
class CharacterController : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees
    float skinWidth = 0.08f;

    // Moves by up to `motion`, sliding along what is in the way. Nothing happens while the
    // controller is disabled or its object inactive.
    CollisionFlags Move(Vector3 motion);
    // The last move touched ground below.
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The last move's displacement over the frame (or fixed step) it happened in.
    Vector3 velocity() const { return velocity_; }

    ColliderShape shape() const override;

  private:
    struct Capsule;
    struct Pass;
    Capsule WorldCapsule() const;
    Vector3 MoveOnce(const Capsule& capsule, Vector3 start, Vector3 motion, float step, CollisionFlags& flags,
                     bool& steepLanding) const;
    Vector3 Slide(const Capsule& capsule, Vector3 from, Vector3 motion, Pass& pass) const;
    bool Walkable(const Capsule& capsule, const Pass& pass, Vector3 center, Vector3 normal,
                  Vector3 point) const;

    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace engine
