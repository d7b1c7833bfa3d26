#pragma once
#include "engine/core/Ref.h"
#include "game/items/Chest.h"
#include "game/items/Items.h"

// The lock on a chest's front, used with a carried key of its icon (SpriteItem): the key is
// taken, the lock takes no aim again and the chest opens. Without the key the strip's "Wrong"
// is all that happens.
class ChestLock : public Items {
  public:
    engine::Ref<Chest> chest;

  protected:
    void ReleaseItem() override;

  private:
    void Unlock();
};
