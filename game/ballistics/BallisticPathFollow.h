#pragma once
#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/ballistics/BallisticPath.h"
#include "game/ballistics/BallisticsData.h"
#include "game/kernel/TickBehaviour.h"

// Moves its object along planned flight segments from the moment it is enabled, delivers the
// planned impacts to what they hit, and hands the object back to physics at the end. It plays
// once.
class BallisticPathFollow : public TickBehaviour {
  public:
    // A planned impact waiting for the next physics step.
    struct PlannedImpact {
        engine::Ref<engine::GameObject> target;
        engine::Ref<engine::Collider> surface;
        engine::Vector3 point, normal, velocity;
    };

    BallisticsData projectile;
    std::vector<BallisticPath> path;
    bool resumeDynamicOnEnd = true;
    // Check each planned impact against the world as it is when the projectile gets there.
    bool validateBounce = true;
    bool invokeOnCollisionEnter = true;
    engine::LayerMask collisionMask = 1;
    // Stop when something the plan did not know of is in the way.
    bool endOnCollision = true;
    // Raised at the end with the final velocity.
    engine::Event<engine::Vector3> endOfPath;
    engine::Ref<engine::Transform> selfTransform;
    float time = 0;
    bool playing = false;
    // The segment whose planned impact is next to deliver.
    int previous = 0;
    std::deque<PlannedImpact> impactQueue;

    // Places the object `time` seconds into the flight; true once the path has ended.
    bool Lerp(float time);
    // Whether something other than the planned surface is about to be hit.
    bool ConsiderCollision(engine::Vector3 position, engine::Vector3 velocity,
                           const engine::Collider* segmentImpact);
    // Queues the planned impact for delivery; true, with nothing queued, when the planned
    // surface is no longer where the plan put it.
    bool SimulatePlannedCollsion(const BallisticPath::Impact& impact, engine::Vector3 velocity);
    void EndOfPath(engine::Vector3 final, engine::Vector3 velocity);
    // Tells every behaviour of the target that a collision began.
    void InjectCollision(engine::GameObject* target, const engine::Collision& collision);

    void OnLateUpdate() override;
    void OnFixedUpdate() override;

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    bool HasSteps() const;
    // Delivers the impacts of the segments that ended before `segment`; false, with the
    // velocity the projectile arrived with, when one of them no longer matches the world.
    bool DeliverEnded(int segment, engine::Vector3& arrival);
    engine::Collision CollisionOf(const PlannedImpact& impact) const;
};
