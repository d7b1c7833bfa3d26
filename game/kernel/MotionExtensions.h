#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

// Timed calls and the door-style rotation tween.
class MotionExtensions {
  public:
    // Calls `completed` after `timeDelay` seconds of real time, paused game or not. Nothing can
    // cancel it, so `completed` must hold Refs, never raw pointers, to scene objects.
    static void DelayTime(float timeDelay, std::function<void()> completed);
    // Turns the local rotation to the Euler angles `localRot` over `timeRot` seconds of game
    // time, the shortest way, at an even pace; then calls `callback`.
    static engine::TweenPtr DLocalRotTrans(engine::Transform* trans, engine::Vector3 localRot, float timeRot,
                                           std::function<void()> callback);
};
