/*
 * Runs the first map's lesson as a set of overlays that game events and two callbacks switch on
 * and off. OnEnable resets the progress and subscribes, SetInfo then arms the look and walk
 * callbacks, and OnDisable unsubscribes. The look step leads to the walk step and that one to the
 * key and its door, but aiming at an item or picking up a key early moves the lesson ahead. The
 * end volume stores the tutorial as done, gives the HUD its controls back and hides the panel.
 */
#include "game/ui/PanelTutorials.h"

#include "engine/time/Time.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/player/PlayerController.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"
// The tutorial hands over to the hints when it ends.

namespace {
// Serves both the const and the non-const callers: the pointer it returns is const when the list
// is. The first match wins, so a second step of the same name is out of reach.
template <class Steps>
auto* FindStep(Steps& steps, const std::string& nameTutorial) {
    for (auto& step : steps)
        if (step.NameTutorial == nameTutorial) return &step;
    // The cast gives this return the same type as the one above, which a deduced return type
    // requires. The operand of decltype is not evaluated, so an empty list is fine here.
    return static_cast<decltype(&steps.front())>(nullptr);
}

// Null when there is no game controller or it has no player, so callers test the result before
// touching the arrow.
PlayerController* Player() {
    GameController* game = GameController::isInitialized() ? GameController::Instance() : nullptr;
    return game ? game->PlayerController() : nullptr;
}
}  // namespace

bool PanelTutorials::TutorialDone() {
    return GameManager::TutorialDone();
}

void PanelTutorials::OnEnable() {
    BaseUI::OnEnable();
    // Every visit to the first map starts the lesson over.
    for (TutorialUI& step : lstTutorialUI) {
        ObjectExtensions::ActiveObj(step.ObjTutorial, false);
        step.IsShowed = false;
    }
    // The timers add up over separate drags, so time left from an earlier visit would shorten the
    // new look and walk steps.
    timeSwipeAroundToRotate = 0;
    timeMoveJoysticks = 0;
    Listen();
}

void PanelTutorials::OnDisable() {
    BaseUI::OnDisable();
    // The subscribed callbacks hold a bare `this`, so they must not outlive the time the panel is
    // enabled. Clearing them also keeps the next OnEnable from subscribing twice.
    subscriptions_.Clear();
}

void PanelTutorials::Listen() {
    subscriptions_.Add(&GameEvents::itemAimed, [this](bool aimed) { TutorialInteractItems(aimed); });
    subscriptions_.Add(&GameEvents::lookDragged, [this] {
        // A copy: the look step drops its own callback once it is done.
        if (auto swipe = acSwipeAroundToRotate) swipe();
    });
    subscriptions_.Add(&GameEvents::keyPickedUp, [this](engine::GameObject&) {
        if (!TutorialDone()) EndTutorialPickKey();
    });
    subscriptions_.Add(&GameEvents::doorUnlocked, [this](engine::GameObject&) { EndTutorialDoor(); });
    subscriptions_.Add(&GameEvents::tutorialJumpReached, [this] {
        if (!TutorialDone()) ActiveTutorialJumpAndEndTutorial(true);
    });
    subscriptions_.Add(&GameEvents::tutorialEndReached, [this] {
        if (!TutorialDone()) ActiveTutorialJumpAndEndTutorial(false);
    });
}

void PanelTutorials::SetInfo() {
    BaseUI::SetInfo();
    // With the tutorial done the callbacks stay unset and the fake stick stays off, so drags no
    // longer drive any step.
    if (TutorialDone()) return;
    engine::Ref<PanelTutorials> self(this);
    // Only an empty callback is filled, so calling SetInfo again in the middle of a step leaves
    // the one in use alone.
    if (!acHideJoysticks)
        acHideJoysticks = [self] {
            if (self) self->EndTutorialDragToMove();
        };
    if (!acSwipeAroundToRotate)
        acSwipeAroundToRotate = [self] {
            if (self) self->SwipeAroundToRotate();
        };
    ObjectExtensions::ActiveObj(joysticksFake, true);
}

void PanelTutorials::ActiveTutorial(const std::string& nameTutorial, bool state) {
    TutorialUI* step = FindStep(lstTutorialUI, nameTutorial);
    if (!step) return;
    ObjectExtensions::ActiveObj(step->ObjTutorial, state);
    // Stays true once the step has been shown: hiding the overlay does not clear it, only OnEnable
    // does. This is what sets Showed apart from Showing.
    step->IsShowed = step->IsShowed || state;
}

bool PanelTutorials::Showing(const std::string& nameTutorial) const {
    const TutorialUI* step = FindStep(lstTutorialUI, nameTutorial);
    return step && step->ObjTutorial && step->ObjTutorial->activeSelf();
}

bool PanelTutorials::Showed(const std::string& nameTutorial) const {
    const TutorialUI* step = FindStep(lstTutorialUI, nameTutorial);
    return step && step->IsShowed;
}

void PanelTutorials::SwipeAroundToRotate() {
    // Called only while the look area is dragged, so pauses between drags do not count. At 60
    // frames a second the step takes about 90 calls.
    timeSwipeAroundToRotate += engine::Time::deltaTime();
    if (timeSwipeAroundToRotate < kStepTime) return;
    // Cleared first, so further drags cannot finish the look step again and bring the walk overlay
    // back.
    acSwipeAroundToRotate = nullptr;
    if (PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>()) hud->TutorialDragToMove();
    ActiveTutorial(Preconsts::TutorialSwipeAroundToRotate, false);
    ActiveTutorial(Preconsts::TutorialTapAndDragToMove, true);
}

void PanelTutorials::EndTutorialDragToMove() {
    ObjectExtensions::ActiveObj(joysticksFake, false);
    // Counts the frame's time on each drag call, as the look step does; short drags add up until
    // they reach kStepTime.
    timeMoveJoysticks += engine::Time::deltaTime();
    if (timeMoveJoysticks < kStepTime) return;
    acHideJoysticks = nullptr;
    ActiveTutorial(Preconsts::TutorialTapAndDragToMove, false);
    // A key already in hand has moved the lesson on to its door.
    if (!Showed(Preconsts::TutorialUseKeyToOpen)) PointToTheKey();
}

// The arrow is optional: without a player or a map the overlay for the key still appears.
void PanelTutorials::PointToTheKey() {
    GameController* game = GameController::isInitialized() ? GameController::Instance() : nullptr;
    ::MapController* map = game ? game->MapController() : nullptr;
    if (PlayerController* player = Player(); player && map)
        player->SetTransArrowTutorial(map->transTutorial.get());
    ActiveTutorial(Preconsts::TutorialPickUpTheKey, true);
}

void PanelTutorials::TutorialInteractItems(bool state) {
    if (TutorialDone()) return;
    // The interact overlay simply follows the aim, whichever step the lesson has reached.
    ActiveTutorial(Preconsts::TutorialBtnInteractItems, state);
    // Aiming at an item before the walk step is over shows the player already knows how to
    // get about: straight on to the key.
    if (!state || !Showing(Preconsts::TutorialTapAndDragToMove) || Showing(Preconsts::TutorialPickUpTheKey))
        return;
    ActiveTutorial(Preconsts::TutorialTapAndDragToMove, false);
    PointToTheKey();
    // The walk step is over early. Left set, its callback would reach kStepTime on later drags and
    // point to the key a second time.
    acHideJoysticks = nullptr;
}

// Showing the door overlay also marks that step as showed, which EndTutorialDragToMove checks. If
// the key is picked up after 1 second of walking, the walk step still ends at 1.5 seconds but no
// longer sends the player to the key.
void PanelTutorials::EndTutorialPickKey() {
    ActiveTutorial(Preconsts::TutorialPickUpTheKey, false);
    ActiveTutorial(Preconsts::TutorialUseKeyToOpen, true);
    if (PlayerController* player = Player()) player->EndArrowTutorial();
}

void PanelTutorials::EndTutorialDoor() {
    if (!TutorialDone()) ActiveTutorial(Preconsts::TutorialUseKeyToOpen, false);
}

void PanelTutorials::ActiveTutorialJumpAndEndTutorial(bool state) {
    if (state) {
        if (PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>()) hud->EndTutorial();
        ActiveTutorial(Preconsts::TutorialBtnJump, true);
        return;
    }
    ActiveTutorial(Preconsts::TutorialBtnJump, false);
    StartDoorHint();
    CompleteTutorial();
}

// Static and sent through the current GameEvents, so it needs no tutorial panel.
void PanelTutorials::StartDoorHint() {
    GameEvents::Current().hintSwitched.Invoke(Preconsts::SuggestFindTheKeyThatMatchesTheDoor, true);
    GameEvents::Current().doorHintStarted.Invoke();
}

// Also has to work when steps were skipped, so it clears up after the look and walk steps whether
// or not they were finished.
void PanelTutorials::CompleteTutorial() {
    // The player controller leaves the arrow alone once the tutorial is done: first the arrow.
    if (PlayerController* player = Player()) player->EndArrowTutorial();
    if (GameManager::isInitialized()) GameManager::Instance()->SetTutorials(true);
    // Steps the player skipped must not keep controls away or hold the stick's base for the
    // rest of the game.
    acSwipeAroundToRotate = nullptr;
    acHideJoysticks = nullptr;
    if (PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>()) {
        // The end of the look step makes this same HUD call, so it is repeated here only for a
        // stick that is still inactive.
        if (hud->floatingJoystick && !hud->floatingJoystick->gameObject()->activeSelf())
            hud->TutorialDragToMove();
        hud->EndTutorial();
    }
    // Hiding comes last: it disables the panel, and OnDisable then drops the event subscriptions.
    UIManager::HidePanel<PanelTutorials>();
}
