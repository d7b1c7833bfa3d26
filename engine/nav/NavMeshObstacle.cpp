/*
 * Keeps one box cut out of the navigation mesh in step with its object. Enabling registers the
 * obstacle; each navigation step then calls Sync, which leaves the cut alone or replaces it. The
 * box reference is valid only for the surface and generation it was made on, so Uncarve checks
 * both before removing anything.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

static_assert(sizeof(dtObstacleRef) == sizeof(unsigned int), "obstacle refs are kept as unsigned int");

void NavMeshObstacle::OnEnable() {
    NavigationSystem::Current().Add(this);
}

void NavMeshObstacle::OnDisable() {
    Uncarve();
    NavigationSystem::Current().Remove(this);
}

void NavMeshObstacle::OnDestroy() {
    Uncarve();
    NavigationSystem::Current().Remove(this);
}

void NavMeshObstacle::Uncarve() {
    NavMeshSurface* s = surface_.get();
    // After a new bake the reference belongs to a mesh that is gone, so it is only forgotten, not
    // removed.
    if (s && ref_ && s->data() && s->generation() == generation_) s->data()->Remove(ref_);
    ref_ = 0;
    surface_ = nullptr;
}

void NavMeshObstacle::Sync(NavMeshSurface* surface) {
    if (!isActiveAndEnabled()) return;
    const Transform* t = transform();
    const Vector3 at = t->TransformPoint(center);
    const float yaw = t->eulerAngles().y;
    const bool same = surface_.get() == surface && generation_ == surface->generation() && ref_ != 0;
    // Drift is measured from the last cut, so slow motion adds up until it passes a threshold.
    // DeltaAngle wraps: from 359 to 1 degree is a turn of 2.
    if (same && Vector3::Distance(at, carvedAt_) <= moveThreshold &&
        std::abs(Mathf::DeltaAngle(yaw, carvedYaw_)) <= turnThreshold)
        return;
    Uncarve();
    NavMeshData& data = *surface->data();
    const Vector3 scale = t->lossyScale();
    const float grow = data.settings().agentRadius;
    // Reaching down by a step, so a leaf that clears the floor still cuts the floor under it.
    const float reach = data.settings().agentClimb;
    // With size.y 2, scale 1 and a climb of 0.4, half.y is 1.2 around a centre lowered by 0.2: the
    // top stays put and the bottom drops by 0.4.
    Vector3 half(std::abs(size.x * scale.x) / 2 + grow, std::abs(size.y * scale.y) / 2 + reach / 2,
                 std::abs(size.z * scale.z) / 2 + grow);
    ref_ = data.AddBox(at - Vector3(0, reach / 2, 0), half, yaw);
    surface_ = surface;
    generation_ = surface->generation();
    carvedAt_ = at;
    carvedYaw_ = yaw;
}

}  // namespace engine
