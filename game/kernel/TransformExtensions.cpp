/*
 * Sets parts of a transform and plays the short open and close animations of pop-ups. Each method
 * passes through Require first, so a null or destroyed transform throws an error naming the method
 * before anything changes. The pop methods build a scale or move tween and give it to Pop, which
 * adds the easing and the end callback.
 */
#include "game/kernel/TransformExtensions.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kPopTime = 0.25f;
constexpr float kPopTop = 1000.0f;

engine::Transform& Require(engine::Transform* trans, const char* what) {
    if (!engine::Alive(trans))
        throw engine::MissingReference(std::string("TransformExtensions.") + what +
                                       ": the transform is missing");
    return *trans;
}

engine::TweenPtr Pop(engine::TweenPtr tween, engine::Ease ease, std::function<void()> comple) {
    tween->SetEase(ease).SetUpdate(true).OnComplete(std::move(comple));
    return tween;
}
}  // namespace

void TransformExtensions::SetPos(engine::Transform* trans, engine::Vector3 newSize) {
    Require(trans, "SetPos").SetPosition(newSize);
}

void TransformExtensions::SetLocalPos(engine::Transform* trans, engine::Vector3 newSize) {
    Require(trans, "SetLocalPos").SetLocalPosition(newSize);
}

void TransformExtensions::SetLocalPosY(engine::Transform* trans, float y) {
    auto& t = Require(trans, "SetLocalPosY");
    // Reads the whole vector and writes it back, so x and z keep their values.
    engine::Vector3 p = t.localPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

void TransformExtensions::SetLocalRot(engine::Transform* trans, engine::Quaternion newSQuater) {
    Require(trans, "SetLocalRot").SetLocalRotation(newSQuater);
}

void TransformExtensions::SetLocalScale(engine::Transform* trans, engine::Vector3 localScale) {
    Require(trans, "SetLocalScale").SetLocalScale(localScale);
}

void TransformExtensions::SetLocalEulerAngles(engine::Transform* trans, engine::Vector3 localEuler) {
    Require(trans, "SetLocalEulerAngles").SetLocalEulerAngles(localEuler);
}

void TransformExtensions::SetEulerAnglesY(engine::Transform* trans, float y) {
    auto& t = Require(trans, "SetEulerAnglesY");
    engine::Vector3 e = t.eulerAngles();
    e.y = y;
    t.SetEulerAngles(e);
}

void TransformExtensions::SetLocalDefaultTrans(engine::Transform* trans) {
    auto& t = Require(trans, "SetLocalDefaultTrans");
    t.SetLocalPosition(engine::Vector3::zero());
    t.SetLocalRotation(engine::Quaternion::identity());
    t.SetLocalScale(engine::Vector3::one());
}

engine::TweenPtr TransformExtensions::PopOpenScale(engine::Transform* trans, std::function<void()> comple) {
    // Starts from zero whatever the current scale is, and ends at one, so an element with another
    // normal scale does not get it back. OutBack overshoots the target slightly before settling.
    Require(trans, "PopOpenScale").SetLocalScale(engine::Vector3::zero());
    return Pop(engine::Tweens::Scale(trans, engine::Vector3::one(), kPopTime), engine::Ease::OutBack,
               std::move(comple));
}

engine::TweenPtr TransformExtensions::PopCloseScale(engine::Transform* trans, std::function<void()> comple) {
    Require(trans, "PopCloseScale");
    // Starts from the current scale. InBack first swells a little, then shrinks to zero; the
    // object stays active unless `comple` hides it.
    return Pop(engine::Tweens::Scale(trans, engine::Vector3::zero(), kPopTime), engine::Ease::InBack,
               std::move(comple));
}

engine::TweenPtr TransformExtensions::PopOpenMoveTop(engine::Transform* trans, std::function<void()> comple) {
    // Jumps to y = 1000 before the tween brings it to 0, so the element's resting place must be
    // local y = 0. A missing transform is reported under the name SetLocalPosY.
    SetLocalPosY(trans, kPopTop);
    return Pop(engine::Tweens::LocalMoveY(trans, 0, kPopTime), engine::Ease::OutBack, std::move(comple));
}

engine::TweenPtr TransformExtensions::PopCloseMoveTop(engine::Transform* trans,
                                                      std::function<void()> comple) {
    Require(trans, "PopCloseMoveTop");
    // Leaves the element at y = 1000, which is where PopOpenMoveTop starts.
    return Pop(engine::Tweens::LocalMoveY(trans, kPopTop, kPopTime), engine::Ease::InBack, std::move(comple));
}
