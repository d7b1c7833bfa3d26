/*
 * Solves the aim anew on each update, from the launcher's current position and the trick shot's
 * speed and acceleration.
 */
#include "game/ballistics/BallisticCasting.h"

#include "engine/scene/GameObject.h"
#include "game/ballistics/Ballistics.h"

void BallisticCasting::Start() {
    TickBehaviour::Start();
    trickShot = GetComponentInChildren<TrickShot>();
}

void BallisticCasting::OnUpdate() {
    if (!trickShot || !target) return;
    engine::Transform* launcher = trickShot->selfTransform.get();
    engine::Quaternion low, high;
    // With no solution the rotations come back as identity, so the launcher keeps its last aim
    // instead of snapping to that.
    if (Ballistics::Solution(launcher->position(), trickShot->speed, target->position(),
                             trickShot->constantAcceleration, low, high) > 0)
        launcher->SetRotation(low);
}
