#pragma once
#include "game/kernel/TickBehaviour.h"

// A trigger volume of the first map's tutorial: the player inside it sets off its step once,
// and the volume goes.
class BoxActiveTutorial : public TickBehaviour {
  public:
    enum class TypeTutorial { None = 0, SpeechAndShowSuggest = 1, Jump = 2, End = 3 };

    TypeTutorial typeTutorial = TypeTutorial::None;

    void OnTriggerStay(engine::Collider* other) override;
};
