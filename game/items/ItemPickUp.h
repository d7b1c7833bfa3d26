#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One slot of the carried-item strip: an icon, which is the kind of item it holds, and a
// count. The slot is in use while its object is active.
class ItemPickUp : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> imgIconItem;
    engine::Ref<engine::Text> txtCountItem;
    int coutItemCur = 0;

    // One more of `sprite`: shown, counted, the icon at its native size.
    void UpdateItemPick(const std::shared_ptr<engine::Picture>& sprite);
    // One fewer; the last one empties and hides the slot.
    void UpdateItemRelease();
    // Empty and hidden: no icon, count 0.
    void ResetItems();
    // Shown holding `countCur` of `sprite`.
    void ReappointmentItems(const std::shared_ptr<engine::Picture>& sprite, int countCur);
    void SetUpdateTxtCountItem();
    // Calls `acRelease` when the slot holds at least one `sprite`.
    void CheckCanReleaseItem(const std::shared_ptr<engine::Picture>& sprite,
                             const std::function<void()>& acRelease);
    std::shared_ptr<engine::Picture> GetSpriteItem() const;
    int GetCountItemCur() const { return coutItemCur; }
    bool InUse() const;
};
