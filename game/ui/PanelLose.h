#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseUI.h"

// The lose screen: the map frozen under "BGLose", a revive paid for by a rewarded ad that
// puts the player back at the current revive point, or the way home. Every showing reports
// one level failure.
class PanelLose : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelLose";

    // What ended the run, which the title tells: a player who fell must not read that they
    // were caught.
    enum class Cause { Caught, Fell };
    static constexpr const char* kTitleCaught = "YOU WERE CAUGHT";
    static constexpr const char* kTitleFell = "YOU FELL";

    engine::Ref<engine::Button> btnRevive;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Text> txtTitle;
    // Read when the screen is shown; back to Caught once it is hidden.
    Cause cause = Cause::Caught;

    // Shows the lose screen at once, titled for the cause.
    static PanelLose* ShowFor(Cause cause);

    void SetInfo() override;
    void OnShow() override;
    void OnClickRevive();
    void ReviveGame();
    void OnClickNoThanks();
    void BackHome();

  protected:
    void Start() override;
    void OnDisable() override;
};
