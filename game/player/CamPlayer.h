#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/TickBehaviour.h"

class FixedTouchField;

// Turns the player's view by touch drag and switches it on and off for scripted views.
class CamPlayer : public TickBehaviour {
  public:
    // The look object (the player's virtual camera); its world rotation is the view.
    engine::Ref<engine::GameObject> camTarget;
    float minCamAngle = -75;
    float maxCamAngle = 65;
    float sensitivityCam = 10;
    engine::Ref<FixedTouchField> touchField;
    // Pitch (x) and yaw (y) in degrees.
    engine::Vector2 tempCamTarget;
    bool stopRotCam = false;

    // The player view on (controls shown, level view, heading kept) or off (controls hidden
    // and stopped).
    void SetCamPlayer(bool state);
    // The view at a spawn point: pitch and yaw from `vectorCam`, world rotation `quaterCam`.
    void SetRotCamFirstGame(engine::Vector3 vectorCam, engine::Quaternion quaterCam);
    void SetRotCamPlayer(engine::Vector2 vectorCam, engine::Quaternion quaterCam);
    void MoveSlideChangeCam(float rotCamx, bool stateCam);
    void ShakeCam(bool shakePos, float timeShake, float vibration);
    void SetFarClipPlanePlayer(float distance);
    bool GetActiveCamPlayer() const;
    void SetStopRotateCam(bool state) { stopRotCam = state; }
    bool GetStopRotateCam() const { return stopRotCam; }

    void OnLateUpdate() override;

  protected:
    void Awake() override;
    void OnEnable() override;
};
