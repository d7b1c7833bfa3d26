/*
 * Enabling puts the camera last in the activation order, disabling takes it out, and the last is
 * live.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"

namespace engine {

bool VirtualCamera::IsLive() const {
    return CameraSystem::Current().live() == this;
}
void VirtualCamera::OnEnable() {
    CameraSystem::Current().Activate(this);
}
void VirtualCamera::OnDisable() {
    CameraSystem::Current().Deactivate(this);
}

}  // namespace engine
