#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

// A volume on a moving platform: while the player stands in it, the player rides as a child
// of `parentAddPlayer`; leaving puts the player back at the scene root, upright.
class AddParentForPlayer : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> parentAddPlayer;
    engine::Ref<engine::Transform> playerAdded;

    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
