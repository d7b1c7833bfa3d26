#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class NavMeshSurface;

// A box that cuts its footprint, grown by the agents' radius, out of the active navigation
// mesh while it is enabled: a shut door stops agents, an open one lets them by. The box is
// in the object's space (`center`, `size`) and follows the object; the mesh is cut again
// when it has moved more than `moveThreshold` units or turned more than `turnThreshold`
// degrees. Colliders under an obstacle are left out of the bake.
class NavMeshObstacle : public Behaviour {
  public:
    Vector3 center;
    Vector3 size = Vector3::one();
    float moveThreshold = 0.1f;
    float turnThreshold = 2;

    // Whether the mesh has this obstacle cut out now.
    bool carved() const { return ref_ != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class NavigationSystem;
    // Cuts the box out of `surface` where it is now, if it moved since the last cut.
    void Sync(NavMeshSurface* surface);
    void Uncarve();

    Ref<NavMeshSurface> surface_;
    int generation_ = 0;
    unsigned int ref_ = 0;
    Vector3 carvedAt_;
    float carvedYaw_ = 0;
};

}  // namespace engine
