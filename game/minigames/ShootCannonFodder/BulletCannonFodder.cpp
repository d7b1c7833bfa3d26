/*
 * Moves the bullet forward by speed times frame time, whatever the frame rate.
 */
#include "game/minigames/ShootCannonFodder/BulletCannonFodder.h"

#include "engine/time/Time.h"

void BulletCannonFodder::OnUpdate() {
    engine::Transform* t = transform();
    t->SetPosition(t->position() + t->forward() * (speed * engine::Time::deltaTime()));
}
