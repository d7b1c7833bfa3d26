/*
 * Keeps its object alive across scene loads and passes blend times to the camera brain; without a
 * brain it logs an error and changes nothing.
 */
#include "game/flow/MainCamController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

void MainCamController::Awake() {
    TickBehaviour::Awake();
    engine::DontDestroyOnLoad(gameObject());
}

void MainCamController::SetTimeChangeCam(float timeChangeCam) {
    if (!cameraBrain) {
        engine::Log::Error("MainCamController: the main camera has no camera brain");
        return;
    }
    cameraBrain->defaultBlendTime = timeChangeCam;
}
