#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/minigames/ColourButtons/BtnChangeColor.h"
#include "game/minigames/MiniGameInMap.h"

// A row of colour buttons that must be set to the colours of a picture elsewhere in the map;
// when every one is right, a door swings open. Only a paid hint reaches it as a mini-game.
class ChangeColorAsPictures : public MiniGameInMap {
  public:
    static constexpr float kDoorTime = 2.5f;

    std::vector<engine::Ref<BtnChangeColor>> lstBtnChangeColor;
    engine::Ref<engine::Transform> door;
    // The door's open angle about its local vertical axis.
    float rotY = 90;

    // Opens the door once every button shows its correct colour.
    void CorrectFullBtn();
    // Fixes every button in its solved colour and swings the door open.
    void OpenDoorAngChangeColorBtn();
    void ReceiveReward() override;
};
