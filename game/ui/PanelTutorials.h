#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/GameEvents.h"
#include "game/ui/BaseUI.h"
#include "game/ui/TutorialUI.h"

// The first map's tutorial: named overlays over the HUD, one per step, switched on and off as
// the look area, the stick, the aim, keys, doors and the tutorial volumes report progress.
// Look, then walk, then the key and its door; the jump and interact steps come as they fit.
// Once the end volume stores the tutorial as done, nothing of it shows again.
class PanelTutorials : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelTutorials";
    bool LetsPlayOn() const override { return true; }
    // Seconds of actual dragging each of the look and walk steps asks for.
    static constexpr float kStepTime = 1.5f;

    // The look step: the look area calls it every frame it is dragged while the game runs.
    std::function<void()> acSwipeAroundToRotate;
    // The walk step: the stick calls it on every drag, and keeps its base in place while set.
    std::function<void()> acHideJoysticks;
    std::vector<TutorialUI> lstTutorialUI;
    // A thumb on a stick, shown until the real stick is first dragged.
    engine::Ref<engine::GameObject> joysticksFake;
    float timeSwipeAroundToRotate = 0;
    float timeMoveJoysticks = 0;

    void SetInfo() override;
    // Shows or hides the first step of that name; unknown names do nothing.
    void ActiveTutorial(const std::string& nameTutorial, bool state);
    // The aim reports every frame whether the crosshair rests on an item.
    void TutorialInteractItems(bool state);
    void EndTutorialPickKey();
    void EndTutorialDoor();
    // true: the jump volume; false: the end volume, which completes the tutorial.
    void ActiveTutorialJumpAndEndTutorial(bool state);
    // The door hint on and the hint timer running: after the tutorial, or on a replay.
    static void StartDoorHint();
    void EndTutorialDragToMove();

    // Whether the step's overlay is on; false for unknown names.
    bool Showing(const std::string& nameTutorial) const;
    bool Showed(const std::string& nameTutorial) const;
    // True when the tutorial has been done, in this game or an earlier one (or when there is
    // no game manager to ask, as the HUD reads it).
    static bool TutorialDone();

  protected:
    // While up, the panel follows the aim, the look area, keys, doors and the tutorial
    // volumes through the game's events.
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameEvents::Subscriptions subscriptions_;
    void Listen();
    void SwipeAroundToRotate();
    // From the walk step to the key: the guide arrow to the map's tutorial point.
    void PointToTheKey();
    // Done for good: the HUD gets every control back and the panel goes.
    void CompleteTutorial();
};
