#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A perspective view from its object's transform onto the whole screen. Points on screen
// are pixels from the bottom left (as input reports them); viewport points run 0..1 across
// the same screen. The z of a screen or viewport point is the depth in world units along the
// camera's forward axis. Camera space is the camera's local space (z forward), see Matrix4x4.
class Camera : public Behaviour {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* main();

    // The screen's size (Screen), so the aspect follows the window.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the point, z ignored.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    // A pointer position as input reports it.
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen)); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector3 ScreenToViewport(Vector3 screen) const;
};

}  // namespace engine
