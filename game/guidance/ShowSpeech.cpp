/*
 * Reacts to the player entering by activating the follow-up objects, switching itself off and then
 * speaking according to stateBox. With a camera the steps are chained through callbacks: the
 * camera change, then the lines, then the change back. Speak is static and the callbacks hold
 * copies instead of `this`, so the chain does not depend on the trigger that started it.
 */
#include "game/guidance/ShowSpeech.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/ui/UIManager.h"

void ShowSpeech::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    for (const auto& next : lstObjNextShow) ObjectExtensions::ActiveObj(next, true);
    gameObject()->SetActive(false);
    switch (stateBox) {
        case StateBox::Speech:
            Speak(lstSpeech, nullptr);
            break;
        case StateBox::RotateCamAndSpeech: {
            GameController* game = GameController::isInitialized() ? GameController::Instance() : nullptr;
            // Without a game controller there is no camera to change, but the lines are still
            // spoken.
            if (!game) return Speak(lstSpeech, nullptr);
            ObjectExtensions::ActiveObj(camLookSpeech, true);
            engine::Ref<engine::GameObject> cam = camLookSpeech;
            std::vector<std::string> lines = lstSpeech;
            engine::Ref<GameController> gameRef(game);
            game->ChangeCam(false, kBlendTime, [cam, lines, gameRef] {
                // The inner callback undoes the camera set-up in turn: first the scene camera goes
                // off, then ChangeCam is called with true.
                Speak(lines, [cam, gameRef] {
                    ObjectExtensions::ActiveObj(cam, false);
                    if (gameRef) gameRef->ChangeCam(true, kBlendTime, nullptr);
                });
            });
            break;
        }
        case StateBox::None:
            break;
    }
}

void ShowSpeech::Speak(const std::vector<std::string>& lines, std::function<void()> comple) {
    // A volume with no lines brings up no strip: nothing would ever take it down.
    if (lines.empty()) {
        // Calling back at once lets a camera trigger without lines still give the view back.
        if (comple) comple();
        return;
    }
    if (PanelTextSpeech* panel = UIManager::ShowPanel<PanelTextSpeech>(0))
        panel->ShowSpeech(lines, std::move(comple));
}
