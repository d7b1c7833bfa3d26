#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/TickBehaviour.h"

// The player's aim: every frame a ray from the main camera through the screen centre. The
// first thing it meets within reach, when tagged "Items", is the selection: the crosshair
// turns green (red on a locked door, which will not open however it is tried) and the
// interact button shows. A door that refuses to open puts `txtDoorLocked` up for a moment. Pressing the
// button clicks the selection, at most once per 0.5 s. During a scripted view the ray starts at that view's
// camera.
class RaycastHitItems : public TickBehaviour {
  public:
    static constexpr float kPressCooldown = 0.5f;

    engine::Ref<engine::Image> imgBullsEye;
    engine::Ref<engine::Button> btnInteractItems;
    engine::Ref<engine::GameObject> txtDoorLocked;
    static constexpr float kDoorLockedSeconds = 1.6f;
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
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Transform* AimedItem() const;
    bool SelectionIsLocked() const;
    engine::Sequence ShowDoorLocked();

    engine::SequenceHandle doorLockedLine_;
    GameEvents::Subscriptions subscriptions_;
};
