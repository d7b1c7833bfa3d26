#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/ui/BaseUI.h"
#include "game/ui/BtnStSoundMusic.h"

// The settings dialog over the home screen: music, sound and look sensitivity. Every change
// goes straight into the game manager and so into the saved player profile. The dialog drops
// in from above and rises out on real time.
class PanelSetting : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelSetting";

    engine::Ref<engine::Button> btnClose;
    engine::Button* BackButton() const override { return btnClose.get(); }
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Transform> popup;
    engine::Ref<engine::Slider> sliderSensitivity;
    engine::Ref<BtnStSoundMusic> btnStMusic;
    engine::Ref<BtnStSoundMusic> btnStSound;

    void SetInfo() override;
    void OnSliderValueChanged(float value);
    void OnClickClose();
    // Music off stops the menu's music at once; on starts it again.
    void OnClickBtnMusic();
    // The setting first, then the click: it is heard only when sound is now on.
    void OnClickBtnSound();

  protected:
    void Start() override;

  private:
    static void Toggle(const engine::Ref<engine::Button>& button, const engine::Ref<BtnStSoundMusic>& view);
    bool bound_ = false;
};
