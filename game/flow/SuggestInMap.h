#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/items/Items.h"

// Links a hint, by the text the hint panel shows, to the mini-game its reward acts on.
struct SuggestInMap {
    std::string SuggestedDisplayPreparation;
    // The mini-game (an item that takes rewards, `IReceiveReward`); may be empty: a hint that
    // only tells, with nothing to hand out.
    engine::Ref<Items> MiniGameInMap;

    // Hands the hint's reward to the linked mini-game, if there is one.
    void ReceiveReward();
};
