#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/items/ItemPickUp.h"
#include "game/kernel/TickBehaviour.h"

// The carried-item strip of the HUD. Carried items are not objects but counts in eight slots,
// one per kind, and a kind is its icon picture: picking up adds one to the slot showing that
// icon, releasing takes one away. The HUD forwards its item calls here.
class ItemUIControl : public TickBehaviour {
  public:
    static constexpr int kSlotCount = 8;
    static constexpr float kFlyTime = 0.5f;

    // The slot template, built once per slot under `content`.
    std::string itemPickUpPrefab = "ItemPickUp";
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<ItemPickUp>> lstItemsPickUp;
    // Shown flying from the screen centre into the slot of a pick-up.
    engine::Ref<engine::Image> imgItemFly;
    engine::Ref<engine::Image> targetFly;
    // The slot the last inventory check found.
    int countRelease = 0;

    // Each time the HUD is set up: no flying icon left over.
    void InitItemUIControl();
    // A map load: every slot emptied.
    void ResetItem();
    // One more of `sprite` in its slot, or in the first free one. With all eight slots taken
    // by other kinds there is no room: the strip stays as it is, "Wrong" plays, and false
    // tells the item to stay where it is.
    bool PickUpItems(const std::shared_ptr<engine::Picture>& sprite);
    bool CheckHaveItemInInventory(const std::shared_ptr<engine::Picture>& sprite);
    // Takes one `sprite` and calls `haveItem`, or plays "Wrong" and calls `haventItem`; either
    // may be empty.
    void ReleaseItem(const std::shared_ptr<engine::Picture>& sprite, const std::function<void()>& haveItem,
                     const std::function<void()>& haventItem);

  protected:
    // The slots are made the first time the HUD is shown.
    void Awake() override;

  private:
    ItemPickUp* SlotFor(const std::shared_ptr<engine::Picture>& sprite) const;
    void FlyItem(const std::shared_ptr<engine::Picture>& sprite);
};
