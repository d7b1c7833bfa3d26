#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guidance/SuggestIngame.h"
#include "game/ui/BaseUI.h"

// The hint window. When the hint timer runs out a notification strip slides in dot by dot,
// then the window pops open over the paused game with the picture of the hint that fits
// (the one prepared last, or a random relevant one). A hint with a reward can be solved for
// the player after a rewarded ad; Continue shows an interstitial and goes back to the game.
class PanelSuggestIngame : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelSuggestIngame";
    static constexpr float kDotStep = 35;
    static constexpr float kDotWait = 0.25f;

    engine::Ref<engine::Button> btnRewards;
    engine::Ref<engine::Button> btnContinue;
    engine::Button* BackButton() const override { return btnContinue.get(); }
    engine::Ref<engine::Transform> posBtnContinueLeft;
    engine::Ref<engine::Transform> posBtnRewardRight;
    engine::Ref<engine::Transform> posBtnContinueMiddle;
    engine::Ref<engine::Text> txtBtnRewards;
    engine::Ref<engine::Text> txtTitle;
    std::vector<engine::Ref<engine::GameObject>> lstCircleNotification;
    engine::Ref<engine::GameObject> bgSuggest;
    engine::Ref<engine::RectTransform> rectNotification;
    engine::Ref<engine::Transform> popup;
    std::vector<SuggestIngame> lstSuggestIngame;
    std::string suggestedDisplayPreparation;
    std::string txtTrackingRewards;
    engine::Vector2 localPosNoti;

    void Init() override;
    void SetInfo() override;

    // Turns a hint on or off; switching one on also prepares it for the next opening.
    void SetSuggestShow(const std::string& suggestedDisplayPreparation, bool stateShow);
    // A new chapter: no hint fits yet.
    void ResetSuggest();
    void OnClickRewards();
    void OnClickContinue();

    // The hint whose picture is up, or null while none is.
    const SuggestIngame* Showing() const;
    bool Opened() const { return opened_; }

  protected:
    void Start() override;

  private:
    engine::Sequence Open();
    void ShowHint(SuggestIngame& hint);
    void Close();
    static void PlaceAt(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Transform>& at);

    engine::SequenceHandle opening_;
    bool opened_ = false;
    bool bound_ = false;
};
