#pragma once
#include <string>

#include "game/kernel/TickBehaviour.h"

// A hint trigger in the map: the player walking in switches one hint on or off, once.
class ShowSuggest : public TickBehaviour {
  public:
    std::string nameSuggest;
    bool stateSuggest = true;

    void OnTriggerEnter(engine::Collider* other) override;
};
