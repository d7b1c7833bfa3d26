/*
 * Passes the reward on; an empty link or an item without IReceiveReward gets nothing.
 */
#include "game/flow/SuggestInMap.h"

#include "game/items/IReceiveReward.h"

void SuggestInMap::ReceiveReward() {
    if (auto* game = dynamic_cast<IReceiveReward*>(MiniGameInMap.get())) game->ReceiveReward();
}
