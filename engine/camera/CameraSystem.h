#pragma once
#include <vector>

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

// The runtime's cameras (a runtime module): the enabled cameras for Camera::main, the
// virtual cameras in activation order for the live rule, and the brains it blends at the
// frame's camera phase, after every late update has moved what the cameras follow.
class CameraSystem {
  public:
    CameraSystem();
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;
    static CameraSystem& Current();

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    // The first enabled camera tagged "MainCamera", in the order they were enabled.
    Camera* mainCamera() const;

    // Exactly one virtual camera is live: the most recently activated of the active ones.
    void Activate(VirtualCamera* camera);
    void Deactivate(VirtualCamera* camera);
    VirtualCamera* live() const { return active_.empty() ? nullptr : active_.back(); }
    // When the live camera last changed, on game time or on real time: a blend runs from
    // that moment, even when the change came between two frames.
    float liveChangedAt(bool realTime) const { return realTime ? changedRealTime_ : changedGameTime_; }

    void AddBrain(CameraBrain* brain);
    void RemoveBrain(CameraBrain* brain);

  private:
    void Restack(VirtualCamera* camera, bool activate);
    void BlendAll();

    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> active_;  // oldest activation first
    std::vector<CameraBrain*> brains_;
    float changedGameTime_ = 0, changedRealTime_ = 0;
};

}  // namespace engine
