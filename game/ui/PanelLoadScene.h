#pragma once
#include <functional>

#include "engine/sequence/Sequence.h"
#include "game/ui/BaseUI.h"

// The scene-load curtain: opaque while a chapter loads and the player spawns, dark long enough
// for the caller to set up the new screen, then fading away.
class PanelLoadScene : public BaseUI {
  public:
    static constexpr const char* kClassName = "PanelLoadScene";
    // The curtain holds at least this long, then fades for kFadeTime (game time both).
    static constexpr float kHoldTime = 0.3f;
    static constexpr float kFadeTime = 0.5f;

    using BaseUI::OnShow;
    // Waits for `c` (the running load), then calls onDark, fades, calls complete and hides.
    void OnShow(engine::SequenceHandle c, std::function<void()> onDark, std::function<void()> complete);

  private:
    engine::Sequence Curtain(engine::SequenceHandle c, std::function<void()> onDark,
                             std::function<void()> complete);
};
