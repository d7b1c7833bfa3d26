/*
 * Feeds TrickShot::Predict an acceleration built from world-space and launcher-space constants.
 */
#include "game/ballistics/TrickShotConstantAcceleration.h"

#include "engine/scene/GameObject.h"

using engine::Vector3;

void TrickShotConstantAcceleration::Start() {
    TickBehaviour::Start();
    if (!ts) ts = GetComponent<TrickShot>();
}

void TrickShotConstantAcceleration::OnLateUpdate() {
    if (!ts) return;
    Vector3 sum;
    for (Vector3 a : globalConstants) sum += a;
    engine::Quaternion launcher = ts->selfTransform->rotation();
    for (Vector3 a : localConstants) sum += launcher * a;
    // Replaces the old value instead of adding to it, so nothing builds up from frame to frame.
    ts->constantAcceleration = sum;
}
