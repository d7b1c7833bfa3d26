#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseUI.h"
#include "game/ui/BtnStSoundMusic.h"

// The pause screen: game time stopped and audio paused while it is up, the music and sound
// switches, and the ways back to the game or home. Its dialog pops on real time.
class PanelPauseGame : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelPauseGame";

    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Transform> popup;
    engine::Ref<BtnStSoundMusic> btnStMusic;
    engine::Ref<BtnStSoundMusic> btnStSound;

    void SetInfo() override;
    void OnClickBtnContinue();
    void OnClickBtnHome();
    void BackHome();
    // The switch only writes the setting: continuing applies it.
    void OnClickBtnMusic();
    void OnClickBtnSound();
    engine::Button* BackButton() const override { return btnContinue.get(); }

  protected:
    void Start() override;

  private:
    // The button stays unpressable while its switch animates.
    static void Toggle(const engine::Ref<engine::Button>& button, const engine::Ref<BtnStSoundMusic>& view);
};
