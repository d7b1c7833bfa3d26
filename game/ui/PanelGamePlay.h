#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/kernel/GameEvents.h"
#include "game/ui/BaseUI.h"

class FixedTouchField;
class ItemUIControl;
class MiniGameUI;
class SpeedUpX2;

// The in-game screen, up for the whole time a chapter is played: the walking stick and the
// touch-look area, jump, speed boost and pause, and the carried-item strip. During the first
// chapter's tutorial it hides its controls and gets them back step by step.
class PanelGamePlay : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelGamePlay";
    // The look tutorial comes up this long (game time) after a chapter starts.
    static constexpr float kTutorialDelay = 4.6f;

    engine::Ref<engine::Button> btnActiveUI;
    engine::Ref<engine::GameObject> mainUI;
    engine::Ref<engine::Button> btnPauseGame;
    engine::Ref<engine::Button> btnJump;
    engine::Ref<engine::Button> btnSpeedUp;
    // The in-game controls; hidden while a scene camera has the view.
    engine::Ref<engine::GameObject> uiGame;
    // Fades the in-game controls out while a dialog is over the HUD, so its crosshair and
    // buttons never read as part of the dialog.
    engine::Ref<engine::CanvasGroup> hudGroup;
    engine::Ref<SpeedUpX2> speedUpX2;
    engine::Ref<FixedTouchField> fixedTouchField;
    engine::Ref<engine::FloatingJoystick> floatingJoystick;
    engine::Ref<ItemUIControl> itemUIControl;
    // The mini-games' HUDs, one per kind the map holds, hidden until a mini-game is entered.
    std::vector<engine::Ref<::MiniGameUI>> lstMiniGameUI;
    engine::SequenceHandle corActiveTutorial;
    // The stick's base as laid out, for the tutorial to put it back.
    engine::Vector2 localPosJoyStick;

    void SetInfo() override;
    // The first mini-game HUD, in list order, that carries a T: the HUD of every mini-game of
    // that kind. None when the list has none.
    template <class T, class U = ::MiniGameUI>
    T* FindMiniGameUI() const {
        for (const auto& entry : lstMiniGameUI) {
            U* ui = entry.get();
            if (!ui) continue;
            if (T* found = ui->gameObject()->template GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // Every mini-game HUD hidden (`GameEvents::miniGameHudsHidden`), so none is left open by a
    // map load.
    void HideMiniGameUI();
    void ActiveUIGame(bool state);
    void StopJoystickAndTouchField();

    // The carried-item strip.
    void ResetItemPickUp();
    // False when the strip has no room for the item (or there is no strip).
    bool SetItemPickUp(const std::shared_ptr<engine::Picture>& spriteItem);
    void SetItemRelease(const std::shared_ptr<engine::Picture>& spriteItem,
                        const std::function<void()>& haveItem, const std::function<void()>& haventItem);

    // The tutorial's steps giving the controls back.
    void TutorialDragToMove();
    void EndTutorial();

    void BtnJump();
    void BtnSpeedUp();
    void BtnPauseGame();
    void BtnActiveUI();
    bool LetsPlayOn() const override { return true; }
    void OnUpdate() override;

  protected:
    void Start() override;
    // While up, the HUD lends the player its stick and look area, keeps the carried-item
    // strip for the items, hides its controls while the player is frozen and gives way to
    // the lose screen when the player falls.
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameEvents::Subscriptions subscriptions_;
    void BindJoystickToTutorial();
    void ActiveTutorial();
    engine::Sequence ActiveTutorialSequence();
};
