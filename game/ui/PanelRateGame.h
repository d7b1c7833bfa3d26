#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/BaseUI.h"

// The five-star rating dialog: the stars light up one by one to invite a tap; a tap lights
// the stars up to the one tapped, and five stars open the game's store page. The game's own
// flows never open it.
class PanelRateGame : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelRateGame";
    static constexpr float kStarStep = 0.1f;
    static constexpr float kStarHold = 0.5f;

    std::vector<engine::Ref<engine::Image>> lstImageStar;
    std::shared_ptr<engine::Picture> spriteGreyStar;
    std::shared_ptr<engine::Picture> spriteYellowStar;
    engine::Ref<engine::Button> btnLater;
    engine::Button* BackButton() const override { return btnLater.get(); }
    engine::Ref<engine::Button> btnContinue;

    void SetInfo() override;
    void ActiveContinueAndLater(bool state);
    // `numberStar` is 0-based: 4 is five stars.
    void ClickBtnRateUs(int numberStar);
    void BtnContinue();
    void BtnLater();

  protected:
    void Start() override;

  private:
    engine::Sequence AnimateStars();
    void SetStars(int upTo, bool tappable);

    engine::SequenceHandle animation_;
    bool bound_ = false;
};
