#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}
// The frame clocks are floats summed frame by frame: two seconds of 1/60 s frames can read
// a hair under 2. A blend that close to its end is over.
constexpr float kClockNoise = 1e-4f;
}  // namespace

void CameraBrain::OnEnable() {
    CameraSystem::Current().AddBrain(this);
}
void CameraBrain::OnDisable() {
    CameraSystem::Current().RemoveBrain(this);
}

CameraBrain::Pose CameraBrain::CurrentPose() const {
    const Camera* camera = GetComponent<Camera>();
    return {transform()->position(), transform()->rotation(),
            camera ? camera->fieldOfView : from_.fieldOfView};
}

void CameraBrain::Apply(const Pose& pose) {
    transform()->SetPosition(pose.position);
    transform()->SetRotation(pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::Blend() {
    CameraSystem& cameras = CameraSystem::Current();
    VirtualCamera* live = cameras.live();
    if (live != live_.get()) {
        VirtualCamera* outgoing = live_.get();
        live_ = live;
        blending_ = live && followedAny_ && defaultBlendTime > 0;
        if (blending_) {
            from_ = CurrentPose();
            blendStart_ = cameras.liveChangedAt(ignoreTimeScale);
            blendDuration_ = defaultBlendTime;
        }
        followedAny_ = followedAny_ || live;
        cameraActivated.Invoke(live, outgoing);
        // Read again: a handler may have destroyed it. A camera switched in a handler is
        // taken up next frame.
        live = live_.get();
    }
    if (!live) return;
    Pose target{live->transform()->position(), live->transform()->rotation(), live->fieldOfView};
    if (blending_) {
        float now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
        float elapsed = now - blendStart_;
        if (elapsed + kClockNoise >= blendDuration_) {
            blending_ = false;
        } else {
            float w = EaseInOut(Mathf::Clamp01(elapsed / blendDuration_));
            target = {Vector3::LerpUnclamped(from_.position, target.position, w),
                      Quaternion::Slerp(from_.rotation, target.rotation, w),
                      Mathf::Lerp(from_.fieldOfView, target.fieldOfView, w)};
        }
    }
    Apply(target);
}

}  // namespace engine
