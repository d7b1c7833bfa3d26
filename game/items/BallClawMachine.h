#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "game/items/Items.h"

// A capsule ball won from the claw machine, with its prize inside. Opened once: the lid flips
// up, the prize moves out under `parentItemInBall` where it was and grows to its full size, to
// be picked up as the item it is.
class BallClawMachine : public Items {
  public:
    static constexpr float kLidTime = 1;
    static constexpr float kLidAngle = -90;
    // The prize starts growing, and "ItemEnlarge" plays, this long after the ball opens.
    static constexpr float kEnlargeDelay = 0.5f;
    static constexpr float kEnlargeTime = 0.5f;

    engine::Ref<engine::Transform> parentItemInBall;
    engine::Ref<engine::Transform> lidBall;
    engine::Ref<Items> itemInBall;
    // The prize's uniform scale once out.
    float scaleItemInBall = 1;
    // The ball's own collider, which the aim meets until it opens.
    engine::Ref<engine::SphereCollider> sphereCollider;

  protected:
    void Awake() override;
    void InteractItem() override;
};
