#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/items/Items.h"

// A key lying in the map: picked up into the carried-item strip under its icon, which is the
// icon of the doors it opens.
class Key : public Items {
  public:
    bool keyTutorials = false;
    // The first map's tutorial door, which becomes usable once this key is picked up.
    engine::Ref<engine::GameObject> doorTutorials;

    bool GetKeyTutorials() const { return keyTutorials; }
    // A key's model is a few parts: the highlight may sit on any of them.
    void OnValidate() override;

  protected:
    bool PickUpItem() override;
};
