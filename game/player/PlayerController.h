#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

class ArrowTutorial;

// Places the player at spawn and revive points and keeps the one-object hand slot.
class PlayerController : public TickBehaviour {
  public:
    // The map item held in the slot, or none; the slot only carries it, so it holds it as the
    // component it is.
    engine::Ref<engine::Component> ItemHoldPlayer;
    // The first chapter's guide arrow.
    engine::Ref<ArrowTutorial> arrowTutorial;
    engine::Ref<engine::Transform> transParentItemHold;
    engine::Ref<engine::GameObject> virtualCameraPlayer;

    // A map start or a revive: to the point, and the guide arrow put away.
    void OnStartPlayer(engine::Transform* transSpawn);
    // The position only; the view is turned by CamPlayer.
    void SetPosPlayer(engine::Transform* pos);
    // While the tutorial is not done, hides the guide arrow and its target.
    void EndArrowTutorial();
    // Points the guide arrow at `trans`.
    void SetTransArrowTutorial(engine::Transform* trans);
    void OnPlayAgainPlayer(bool stageCamPlayer, engine::Vector3 posSpawn);
    // Takes `item` into the empty slot under transParentItemHold, then `setItem`; a full slot
    // refuses.
    void PickItemHold(engine::Component* item, engine::Transform* parentPick,
                      const std::function<void()>& setItem);
    // Gives the held item to `transParent`, then `canUseBear`; an empty slot does nothing.
    void SetParentItemHoldObj(engine::Transform* transParent, const std::function<void()>& canUseBear);
    bool CheckHoldItem() const { return static_cast<bool>(ItemHoldPlayer); }
    // Off a moving platform, back to the scene root, kept across loads again.
    void SetParentDefault();

  protected:
    void Awake() override;
};
