/*
 * Keeps ordered lists of cameras, virtual cameras and brains, and blends the brains from one hook
 * on the CameraBlend phase. Activation changes only record which virtual camera is live and since
 * when; the brains pick that up at the next blend.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

CameraSystem::CameraSystem() {
    Runtime::Current().AddPhaseHook(Phase::CameraBlend, [this] { BlendAll(); });
}

CameraSystem& CameraSystem::Current() {
    return Runtime::Current().Get<CameraSystem>();
}

void CameraSystem::AddCamera(Camera* camera) {
    AddOnce(cameras_, camera);
}
void CameraSystem::RemoveCamera(Camera* camera) {
    std::erase(cameras_, camera);
}

Camera* CameraSystem::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void CameraSystem::Activate(VirtualCamera* camera) {
    Restack(camera, true);
}
void CameraSystem::Deactivate(VirtualCamera* camera) {
    Restack(camera, false);
}

void CameraSystem::Restack(VirtualCamera* camera, bool activate) {
    VirtualCamera* before = live();
    // Erasing first lets a repeated activation move the camera to the end without a duplicate
    // entry.
    std::erase(active_, camera);
    if (activate) active_.push_back(camera);
    // With A then B active, removing A keeps B live and its times untouched; removing B makes A
    // live and stamps the change.
    if (live() == before) return;
    changedGameTime_ = Time::time();
    changedRealTime_ = Time::unscaledTime();
}

void CameraSystem::AddBrain(CameraBrain* brain) {
    AddOnce(brains_, brain);
}
void CameraSystem::RemoveBrain(CameraBrain* brain) {
    std::erase(brains_, brain);
}

void CameraSystem::BlendAll() {
    // Refs: a handler of a brain's event may destroy another brain.
    std::vector<Ref<CameraBrain>> brains(brains_.begin(), brains_.end());
    // Checked just before each call, since an earlier brain's handler may also have disabled this
    // one.
    for (auto& b : brains)
        if (CameraBrain* brain = b.get(); brain && brain->isActiveAndEnabled()) brain->Blend();
}

}  // namespace engine
