/*
 * Finds the object under a screen point by casting a ray from the main camera, using the range and
 * mask of the raycaster on that camera; without a camera, an enabled raycaster or a hit it returns
 * null.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject* PhysicsRaycaster::Raycast(Vector2 screenPoint) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    auto* caster = camera->GetComponent<PhysicsRaycaster>();
    if (!caster || !caster->enabled()) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, caster->maxDistance, caster->eventMask))
        return nullptr;
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

}  // namespace engine
