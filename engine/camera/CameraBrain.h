#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class VirtualCamera;

// Drives its object (the main camera) to the live virtual camera, at the frame's camera
// phase. The first virtual camera it ever follows is taken at once; every later change
// blends position, rotation and field of view from where the camera was at the moment of
// the change to the live camera, eased in and out over defaultBlendTime, towards wherever the
// live camera is in each frame (so it follows a camera that moves). When the blend is over it
// keeps the camera exactly on the live one. With no live camera it leaves the camera alone.
class CameraBrain : public Behaviour {
  public:
    // Seconds; 0 cuts.
    float defaultBlendTime = 2;
    // False (the default): blends run on game time, so they hold while the game is paused
    // (time scale 0). True: on real time.
    bool ignoreTimeScale = false;
    // Raised when the brain takes up a new live camera: (incoming, outgoing), either may be none.
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;

    bool IsBlending() const { return blending_; }
    VirtualCamera* activeVirtualCamera() const { return live_.get(); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class CameraSystem;
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 60;
    };
    void Blend();
    Pose CurrentPose() const;
    void Apply(const Pose& pose);

    Ref<VirtualCamera> live_;
    bool followedAny_ = false;
    bool blending_ = false;
    Pose from_;
    float blendStart_ = 0, blendDuration_ = 0;
};

}  // namespace engine
