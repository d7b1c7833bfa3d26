#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

// One hint of the hint panel's list. Its name is also its title and the key every switch
// (items, triggers, mini-games) and the map's reward list use.
struct SuggestIngame {
    std::string SuggestedDisplayPreparation;
    // The picture of what to do; hidden unless this hint is on screen.
    engine::Ref<engine::GameObject> Suggest;
    // The reward button's label; empty: the hint only tells and has no reward button.
    std::string txtBtnRewards;
    // The word naming the reward button in its ad placement.
    std::string txtTrackingRewards;
    // Whether the hint fits what the player is doing now; cleared at every chapter load.
    bool CanShow = false;
};
