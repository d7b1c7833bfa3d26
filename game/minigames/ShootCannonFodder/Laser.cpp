/*
 * Casts a ray forward each frame and scales the beam to the hit distance; with no hit the beam
 * keeps its last length.
 */
#include "game/minigames/ShootCannonFodder/Laser.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/kernel/Preconsts.h"

void Laser::OnUpdate() {
    engine::Transform* t = transform();
    const int mask =
        ~engine::LayerMask::GetMask(Preconsts::LayerPlayer, Preconsts::LayerWallNotColliderPlayer);
    engine::RaycastHit hit;
    // The targets are trigger volumes, and the beam ends on them.
    if (!engine::Physics::Raycast(t->position(), t->forward(), hit, kReach, mask,
                                  engine::QueryTriggerInteraction::Collide))
        return;
    lastDistance_ = hit.distance;
    // With the default factor of 2, a hit 10 units away gives a z scale of 20.
    t->SetLocalScale({1, 1, hit.distance * distanceLaser});
}
