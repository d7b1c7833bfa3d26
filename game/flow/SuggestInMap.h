#pragma once
#include <string>

#include "engine/core/Ref.h"

class MiniGameInMap;

// Links a hint, by the text the hint panel shows, to the mini-game its reward acts on.
struct SuggestInMap {
    std::string SuggestedDisplayPreparation;
    // May be empty: a hint that only tells, with nothing to hand out.
    engine::Ref<::MiniGameInMap> MiniGameInMap;

    // Hands the hint's reward to the linked mini-game, if there is one.
    void ReceiveReward();
};
