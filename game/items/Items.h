#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "game/items/IItems.h"
#include "game/items/TypeItem.h"
#include "game/kernel/TickBehaviour.h"

// Base of every usable map object: doors, keys, gems, drawers, locks and the mini-games. An
// item can be aimed at while its object carries the tag "Items" and its collider meets the
// centre ray; it leaves play by changing its tag to "Untagged". A click does what its kind
// says; subclasses override the three actions, never the dispatch.
class Items : public TickBehaviour, public IItems {
  public:
    static constexpr float kGlowMax = 2.5f;
    static constexpr float kGlowSpeed = 2.5f;
    static constexpr float kGlowMaxWait = 0.5f;

    TypeItem typeItem = TypeItem::None;
    // The item's icon, which is also its kind in the carried-item strip. A releasing item
    // (a lock, a door, a socket) holds the icon of the item it takes.
    std::shared_ptr<engine::Picture> SpriteItem;
    // Hint names turned on and off in the hint panel when the item is used.
    std::vector<std::string> lstSuggestDisplay;
    std::vector<std::string> lstSuggestHide;
    engine::Ref<engine::HighlightEffect> highlightEffect;
    engine::Ref<engine::GameObject> arrowTutorials;
    engine::SequenceHandle corHightEffect;

    void ClickItems() override;
    // Run by the builder once the item is authored: takes the object's own highlight.
    virtual void OnValidate();

    void DisplaySuggest();
    void HideSuggest();
    void ActiveArrowTutorials(bool state);
    // The glow pulse: highlight on, glow rising to 2.5 and falling to 0 again, after a
    // random pause each time.
    void ShowHighlight();
    void StopHighlight();
    void SetNullHighlightEffect();

  protected:
    void OnEnable() override;
    // Adds one of SpriteItem to the carried-item strip with the sound "PickUpItems". False
    // when the strip had no room: an override then leaves its object where it is.
    virtual bool PickUpItem();
    virtual void ReleaseItem() {}
    virtual void InteractItem();
    virtual void ShowHighlightEffect();

  private:
    engine::Sequence HighlightPulse();
};
