#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
    // The picture of what ended the run: the monster that caught the player, by its name, or
    // the fall (`kPictureFell`); without a match the first of the list.
    struct CausePicture {
        std::string name;
        std::shared_ptr<engine::Picture> picture;
    };
    static constexpr const char* kPictureFell = "Fell";
    engine::Ref<engine::Image> imgCause;
    std::vector<CausePicture> lstSpCause;
    // Read when the screen is shown; back to Caught by nobody named once it is hidden.
    Cause cause = Cause::Caught;
    std::string captor;

    // Shows the lose screen at once, titled and pictured for the cause (and the monster).
    static PanelLose* ShowFor(Cause cause, const std::string& captor = "");

    void SetInfo() override;
    void OnShow() override;
    void OnClickRevive();
    void ReviveGame();
    void OnClickNoThanks();
    void BackHome();

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    void ShowCausePicture();
};
