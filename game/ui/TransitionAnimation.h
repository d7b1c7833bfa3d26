#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/kernel/TickBehaviour.h"

// The animation of one transition object: eyelids that open or close over the screen, or a
// cover that fades from or to black. It plays from the start each time its object is shown,
// on real time, so it runs while the game is paused too.
class TransitionAnimation : public TickBehaviour {
  public:
    enum class Kind { EyesOpen, EyesClose, BlackOpen, BlackClose };
    // How far a lid travels from closed (meeting at the centre) to open (off the screen).
    static constexpr float kLidTravel = 620;

    Kind kind = Kind::BlackClose;
    float duration = 1;
    engine::Ref<engine::RectTransform> upperLid, lowerLid;
    engine::Ref<engine::CanvasGroup> cover;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Play(engine::RectTransform* lid, float direction, bool opening);
    void Stop();
    std::vector<engine::TweenPtr> running_;
};
