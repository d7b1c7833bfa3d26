#include "game/player/CamPlayer.h"

#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/data/GameManager.h"
#include "game/kernel/GameEvents.h"
#include "game/player/CameraShake.h"
#include "game/player/FixedTouchField.h"
#include "game/player/PlayerHud.h"

void CamPlayer::Awake() {
    TickBehaviour::Awake();
    touchField = PlayerHud::TouchField();
}

void CamPlayer::OnEnable() {
    TickBehaviour::OnEnable();
    stopRotCam = false;
}

void CamPlayer::OnLateUpdate() {
    TickBehaviour::OnLateUpdate();
    if (stopRotCam) return;
    if (!touchField) touchField = PlayerHud::TouchField();
    engine::Vector2 d = touchField ? touchField->TouchDist : engine::Vector2::zero();
    // The fixed step, not the frame time: the turn per pixel does not depend on the frame
    // rate. The 0.1 keeps the view turning with the user's sensitivity at 0.
    const float t = engine::Time::fixedDeltaTime();
    const float userSensitivity =
        GameManager::isInitialized() ? GameManager::Instance()->SensitivityCam() : 0.0f;
    const float a = userSensitivity + 0.1f;
    float pitch = tempCamTarget.x - sensitivityCam * (t * d.y * a);
    pitch = engine::Mathf::Clamp(pitch, minCamAngle, maxCamAngle);
    float yaw = tempCamTarget.y + sensitivityCam * (d.x * t * a);
    tempCamTarget = {pitch, yaw};
    if (camTarget) camTarget->transform()->SetRotation(engine::Quaternion::Euler(pitch, yaw, 0));
}

void CamPlayer::SetCamPlayer(bool state) {
    // Frozen or freed: the HUD hides its controls and lets go of the stick and the look area.
    GameEvents::Current().playerControlsChanged.Invoke(state);
    if (camTarget) camTarget->SetActive(state);
    if (state) tempCamTarget.x = 0;
}

void CamPlayer::SetRotCamFirstGame(engine::Vector3 vectorCam, engine::Quaternion quaterCam) {
    if (camTarget) camTarget->SetActive(true);
    tempCamTarget = {vectorCam.x, vectorCam.y};
    if (camTarget) camTarget->transform()->SetRotation(quaterCam);
    stopRotCam = false;
}

void CamPlayer::SetRotCamPlayer(engine::Vector2 vectorCam, engine::Quaternion quaterCam) {
    tempCamTarget = vectorCam;
    if (camTarget) camTarget->transform()->SetRotation(quaterCam);
}

void CamPlayer::MoveSlideChangeCam(float rotCamx, bool stateCam) {
    // This tilt is relative to the parent and leaves tempCamTarget alone, so the view returns to
    // the stored angles once rotation resumes.
    if (camTarget) camTarget->transform()->SetLocalRotation(engine::Quaternion::Euler(rotCamx, 0, 0));
    stopRotCam = stateCam;
}

void CamPlayer::ShakeCam(bool shakePos, float timeShake, float vibration) {
    CameraShake* shaker = camTarget ? camTarget->GetComponent<CameraShake>() : nullptr;
    if (shaker) shaker->ShakeCamera(shakePos, timeShake, vibration, nullptr);
}

void CamPlayer::SetFarClipPlanePlayer(float distance) {
    // The virtual camera carries no lens of its own: the main camera draws the live view.
    if (engine::Camera* main = engine::Camera::main()) main->farClipPlane = distance;
}

bool CamPlayer::GetActiveCamPlayer() const {
    return camTarget && camTarget->activeSelf();
}
