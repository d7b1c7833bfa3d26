/*
 * Connects the in-game controls to the player, the tutorial, the item strip and the lose screen.
 * Start attaches the button clicks and the joystick's tutorial hooks, while OnEnable lends out the
 * stick and look area and subscribes to game events that OnDisable drops again. SetInfo prepares
 * each showing and starts the tutorial sequence, which may hide stick, jump and boost until
 * TutorialDragToMove and EndTutorial give them back. Widgets are tested before use, so a layout
 * without one loses just that feature.
 */
#include "game/ui/PanelGamePlay.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/items/ItemUIControl.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
// The HUD owns the mini-games' HUDs and hides them whenever it is set up.
#include "game/player/FixedTouchField.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMovement.h"
#include "game/services/AdManager.h"
#include "game/services/Analytic.h"
#include "game/ui/DesktopControls.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelPauseGame.h"
#include "game/ui/PanelTutorials.h"
#include "game/ui/SpeedUpX2.h"
#include "game/ui/UIManager.h"

namespace {
engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    return button ? button->gameObject() : nullptr;
}

// Falls back to 1 without a game manager, so the ad placement and the booster log still carry a
// level number.
int CurrentLevel() {
    return GameManager::isInitialized() ? GameManager::Instance()->Level() : 1;
}
}  // namespace

void PanelGamePlay::Start() {
    BaseUI::Start();
    engine::Ref<PanelGamePlay> self(this);
    // The click handler holds a Ref and tests it on each press instead of trusting a raw pointer,
    // so a press that outlives the panel does nothing. A button absent from the layout is skipped.
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (PanelGamePlay::*click)()) {
        if (button)
            button->onClick.Add([self, click] {
                if (self) (self.get()->*click)();
            });
    };
    bind(btnJump, &PanelGamePlay::BtnJump);
    bind(btnSpeedUp, &PanelGamePlay::BtnSpeedUp);
    bind(btnPauseGame, &PanelGamePlay::BtnPauseGame);
    bind(btnActiveUI, &PanelGamePlay::BtnActiveUI);
    if (floatingJoystick && floatingJoystick->background) {
        const engine::Vector3 base = floatingJoystick->background->localPosition();
        // Must be read before a press or a lesson moves the base, because TutorialDragToMove
        // returns the base to this point. Only x and y are kept; z is taken from the base at that
        // time.
        localPosJoyStick = {base.x, base.y};
    }
    BindJoystickToTutorial();
}

void PanelGamePlay::BindJoystickToTutorial() {
    engine::FloatingJoystick* stick = floatingJoystick.get();
    if (!stick) return;
    // While the walk step waits the stick stays where the lesson shows it, and every drag
    // counts towards the step.
    stick->pinBase = [] {
        // The panel is looked up on each call, not captured, so the answer follows the lesson:
        // true just while the walk step's callback is set.
        PanelTutorials* tutorial = UIManager::Panel<PanelTutorials>();
        return tutorial && tutorial->acHideJoysticks;
    };
    stick->onDrag = [] {
        PanelTutorials* tutorial = UIManager::Panel<PanelTutorials>();
        // A copy: the walk step drops its own callback once it is done.
        if (auto step = tutorial ? tutorial->acHideJoysticks : nullptr) step();
    };
}

void PanelGamePlay::OnEnable() {
    BaseUI::OnEnable();
    PlayerHud::Lend(floatingJoystick.get(), fixedTouchField.get());
    // An offer somebody has already taken is left alone, so one item cannot land in two places. If
    // the strip refuses it, taken stays false and the offer remains open.
    subscriptions_.Add(&GameEvents::itemOffered, [this](GameEvents::ItemOffer& offer) {
        if (!offer.taken) offer.taken = SetItemPickUp(offer.icon);
    });
    subscriptions_.Add(&GameEvents::itemWanted, [this](GameEvents::ItemWanted& wanted) {
        SetItemRelease(wanted.icon, wanted.have, wanted.missing);
    });
    // Hiding the controls is not enough when the player is frozen: the input is reset too, so a
    // drag held at that moment does not carry on afterwards.
    subscriptions_.Add(&GameEvents::playerControlsChanged, [this](bool free) {
        ActiveUIGame(free);
        if (!free) StopJoystickAndTouchField();
    });
    subscriptions_.Add(&GameEvents::playerFell, [] {
        UIManager::HidePanel<PanelGamePlay>();
        PanelLose::ShowFor(PanelLose::Cause::Fell);
    });
}

void PanelGamePlay::OnDisable() {
    BaseUI::OnDisable();
    // The handlers above capture a raw this, so they must not outlive the enabled state. Clearing
    // also keeps the next OnEnable from subscribing everything twice.
    subscriptions_.Clear();
    // PanelLose::SetInfo raises the same event after hiding this panel, so listeners have to cope
    // with hearing it twice for one departure.
    GameEvents::Current().playScreenLeft.Invoke();
}

void PanelGamePlay::SetInfo() {
    BaseUI::SetInfo();
    if (!AudioManager::GetMusicIsPlaying("BGIngame")) AudioManager::PlayMusic("BGIngame");
    ObjectExtensions::ActiveObj(uiGame, true);
    if (speedUpX2) speedUpX2->InitSpeedUp();
    if (itemUIControl) itemUIControl->InitItemUIControl();
    HideMiniGameUI();
    ActiveTutorial();
    StopJoystickAndTouchField();
}

void PanelGamePlay::HideMiniGameUI() {
    // Only a HUD that shows has anything to put away, and only one that shows hears it.
    GameEvents::Current().miniGameHudsHidden.Invoke();
}

void PanelGamePlay::ActiveTutorial() {
    // Stops a sequence still waiting from an earlier showing; otherwise two showings within 4.6
    // seconds would each open the tutorial.
    corActiveTutorial.Stop();
    corActiveTutorial = engine::StartSequence(this, ActiveTutorialSequence());
}

engine::Sequence PanelGamePlay::ActiveTutorialSequence() {
    // Without a game manager there is no tutorial to run: the controls are all there.
    const bool tutorialDone = !GameManager::isInitialized() || GameManager::Instance()->Tutorials();
    // One flag drives all three controls: with the tutorial done they are switched on and the
    // sequence ends, otherwise they are switched off and the look lesson follows after the delay.
    // The delay is game time, so it stands still while the pause screen holds the time scale at 0.
    ObjectExtensions::ActiveObj(floatingJoystick ? floatingJoystick->gameObject() : nullptr, tutorialDone);
    ObjectExtensions::ActiveObj(ObjectOf(btnJump), tutorialDone);
    ObjectExtensions::ActiveObj(ObjectOf(btnSpeedUp), tutorialDone);
    if (tutorialDone) co_return;
    co_await engine::WaitForSeconds{kTutorialDelay};
    if (PanelTutorials* tutorial = UIManager::ShowPanel<PanelTutorials>(0))
        tutorial->ActiveTutorial(Preconsts::TutorialSwipeAroundToRotate, true);
}

void PanelGamePlay::ActiveUIGame(bool state) {
    ObjectExtensions::ActiveObj(uiGame, state);
}

// Switches off just the stick's base, not the stick object, so whatever the tutorial decided about
// the stick itself stays in force. The input is reset even when there is no base.
void PanelGamePlay::StopJoystickAndTouchField() {
    if (engine::FloatingJoystick* stick = floatingJoystick.get()) {
        if (engine::RectTransform* base = stick->background.get()) base->gameObject()->SetActive(false);
        stick->ResetInput();
    }
    if (fixedTouchField) fixedTouchField->StopTouch();
}

void PanelGamePlay::ResetItemPickUp() {
    if (itemUIControl) itemUIControl->ResetItem();
}

bool PanelGamePlay::SetItemPickUp(const std::shared_ptr<engine::Picture>& spriteItem) {
    return itemUIControl && itemUIControl->PickUpItems(spriteItem);
}

void PanelGamePlay::SetItemRelease(const std::shared_ptr<engine::Picture>& spriteItem,
                                   const std::function<void()>& haveItem,
                                   const std::function<void()>& haventItem) {
    // Having no strip counts as not having the item, so the asker still gets an answer. The
    // callback is tested first because calling an empty std::function throws.
    if (itemUIControl) {
        itemUIControl->ReleaseItem(spriteItem, haveItem, haventItem);
    } else if (haventItem) {
        haventItem();
    }
}

void PanelGamePlay::TutorialDragToMove() {
    engine::FloatingJoystick* stick = floatingJoystick.get();
    if (!stick) return;
    // The stick object comes first: ActiveTutorialSequence switched it off, and its base could not
    // show under an inactive parent.
    stick->gameObject()->SetActive(true);
    engine::RectTransform* base = stick->background.get();
    if (!base) return;
    base->SetLocalPosition({localPosJoyStick.x, localPosJoyStick.y, base->localPosition().z});
    // Shown as well: the lesson pins it there, so no press would bring it up.
    base->gameObject()->SetActive(true);
}

// Gives back jump and boost only; the stick has already returned through TutorialDragToMove.
void PanelGamePlay::EndTutorial() {
    ObjectExtensions::ActiveObj(ObjectOf(btnJump), true);
    ObjectExtensions::ActiveObj(ObjectOf(btnSpeedUp), true);
}

void PanelGamePlay::BtnJump() {
    GameController* controller = GameController::isInitialized() ? GameController::Instance() : nullptr;
    // A press that comes before there is a player to move is dropped.
    if (controller && controller->PlayerMovement()) controller->PlayerMovement()->Jump();
}

void PanelGamePlay::BtnSpeedUp() {
    AudioManager::AudioClickBtn();
    AdManager* ads = AdManager::Ins();
    // A paid feature: with no ad service there is nothing to pay with.
    if (!ads) return;
    engine::Ref<SpeedUpX2> boost = speedUpX2;
    // The callback keeps its own reference to the boost rather than to the panel, and tests it
    // when the ad ends. At level 3 the placement reads "button_speed_up_lv3"; the level for the
    // log is read again once the reward arrives.
    ads->ShowRewardedVideo("button_speed_up_lv" + std::to_string(CurrentLevel()), [boost](bool rewarded) {
        if (!rewarded) return;
        if (boost) boost->StartSpeedUp();
        Analytic::LogBooster(CurrentLevel(), "speed_up");
    });
}

void PanelGamePlay::OnUpdate() {
    BaseUI::OnUpdate();
    // Works on alpha alone, so the active flags set by the tutorial and ActiveUIGame are untouched
    // when the dialog closes.
    if (hudGroup) hudGroup->alpha = DesktopControls::TopDialog() ? 0.0f : 1.0f;
}

void PanelGamePlay::BtnPauseGame() {
    UIManager::ShowPanel<PanelPauseGame>(0);
    AudioManager::AudioClickBtn();
}

void PanelGamePlay::BtnActiveUI() {
    if (mainUI) mainUI->SetActive(!mainUI->activeSelf());
}
