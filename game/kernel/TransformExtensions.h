#pragma once
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

// Setting parts of one transform, and the pop-in / pop-out animations of panels and pop-ups.
// A missing transform is the caller's mistake: it throws engine::MissingReference, which the
// frame loop reports.
class TransformExtensions {
  public:
    static void SetPos(engine::Transform* trans, engine::Vector3 newSize);
    static void SetLocalPos(engine::Transform* trans, engine::Vector3 newSize);
    static void SetLocalPosY(engine::Transform* trans, float y);
    static void SetLocalRot(engine::Transform* trans, engine::Quaternion newSQuater);
    static void SetLocalScale(engine::Transform* trans, engine::Vector3 localScale);
    static void SetLocalEulerAngles(engine::Transform* trans, engine::Vector3 localEuler);
    // The world Euler angles' y; x and z kept.
    static void SetEulerAnglesY(engine::Transform* trans, float y);
    // Local position 0, rotation identity, scale 1.
    static void SetLocalDefaultTrans(engine::Transform* trans);

    // The pops run on real time (0.25 s), so they play on a paused game too; each calls
    // `comple` when done.
    // From scale 0 up to 1, overshooting a little.
    static engine::TweenPtr PopOpenScale(engine::Transform* trans, std::function<void()> comple);
    // From the current scale down to 0, drawing back a little first.
    static engine::TweenPtr PopCloseScale(engine::Transform* trans, std::function<void()> comple);
    // Drops in from local y 1000 to 0.
    static engine::TweenPtr PopOpenMoveTop(engine::Transform* trans, std::function<void()> comple);
    // Rises from where it is to local y 1000.
    static engine::TweenPtr PopCloseMoveTop(engine::Transform* trans, std::function<void()> comple);
};
