#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kernel/TickBehaviour.h"

// The player's aim: every frame a ray from the main camera through the screen centre. The
// first thing it meets within reach, when tagged "Items", is the selection: the crosshair
// turns green and the interact button shows. Pressing the button clicks the selection, at
// most once per 0.5 s. During a scripted view the ray starts at that view's camera.
class RaycastHitItems : public TickBehaviour {
  public:
    static constexpr float kPressCooldown = 0.5f;

    engine::Ref<engine::Image> imgBullsEye;
    engine::Ref<engine::Button> btnInteractItems;
    std::string itemsTag = "Items";
    float distanceRaycast = 10;
    engine::Ref<engine::Transform> selection;
    // True for kPressCooldown seconds of real time after a press.
    bool canDrop = false;

    void ChooseNow();
    void ChooseItems();
    void ActiveBtnChooseItems(bool state);
    void OnUpdate() override;
    // The layers the ray sees: all but "Player" and "NotEffectRaycast".
    static int RaycastMask();

  protected:
    void Awake() override;

  private:
    engine::Transform* AimedItem() const;
};
