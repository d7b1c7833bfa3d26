#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/minigames/MiniGameUI.h"

class FuseBox;

// The fuse box's HUD: a button per fuse and a back button. Each showing serves the box whose
// id the entry wrote.
class MiniGameFuseBox : public MiniGameUI {
  public:
    static constexpr const char* kClassName = "MiniGameFuseBox";

    // Left to right, fuse 0 first.
    std::vector<engine::Ref<engine::Button>> lstBtnFuse;
    engine::Ref<engine::Button> btnBack;
    // The box served now, found on every showing.
    engine::Ref<FuseBox> fuseBox;

  protected:
    void Start() override;
    void OnEnable() override;
};
