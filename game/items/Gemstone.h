#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/items/Items.h"

// A gem and the sockets of a set of gems. A loose gem (kind PickUp) goes into the carried
// strip under its icon. A socket (kind Release) takes one carried gem of its icon: the socket
// hides and its placed gem shows. The socket that completes its set, whichever it is, turns
// its hints off and reveals the set's key.
class Gemstone : public Items {
  public:
    // The placed gems of every socket of the set, this one's included.
    std::vector<engine::Ref<engine::GameObject>> lstGemstone;
    // This socket's placed gem, hidden until it is filled.
    engine::Ref<engine::GameObject> gemstone;
    // Revealed when the set is complete.
    engine::Ref<engine::GameObject> key;

    // Every placed gem of the set shows. A set whose gems have gone can never be completed.
    bool SetComplete() const;

  protected:
    bool PickUpItem() override;
    void ReleaseItem() override;

  private:
    void PlaceGem();
};
