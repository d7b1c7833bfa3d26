/*
 * Converts points between world, viewport and screen space for a perspective view, and turns
 * pointer positions into rays. The screen functions scale by the pixel size and leave the rest to
 * the viewport ones, which pass through camera space. Nothing is cached, so each call follows the
 * current transform, fields and screen size.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera* Camera::main() {
    return CameraSystem::Current().mainCamera();
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The move to the origin applies first, then the inverse turn. The transform's scale is left
    // out here and in cameraToWorldMatrix, which keeps depth in world units.
    return Matrix4x4::Rotate(Quaternion::Inverse(transform()->rotation())) *
           Matrix4x4::Translate(-transform()->position());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // An ndc.x of 0.5 becomes 0.75. Depth comes from view, not ndc, so ViewportToWorldPoint can
    // take the result back.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // The projection undone at a known depth: at depth z the view spans ±z·tan(fov/2)
    // vertically and aspect times that across.
    float halfHeight = viewport.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // At 60 degrees and depth 10, halfHeight is about 5.77, so a viewport y of 0.75 lies about
    // 2.89 above the axis.
    Vector3 view((viewport.x * 2 - 1) * halfHeight * aspect(), (viewport.y * 2 - 1) * halfHeight, viewport.z);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewport(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewport(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // nearClipPlane must not be 0: onNear would equal the camera position and leave the ray no
    // direction.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewport(screen));
}

void Camera::OnEnable() {
    CameraSystem::Current().AddCamera(this);
}
void Camera::OnDisable() {
    CameraSystem::Current().RemoveCamera(this);
}

}  // namespace engine
