#include "game/flow/SuggestInMap.h"

// The map's own link to its mini-games: the reward reaches down into the puzzle it solves.
#include "game/minigames/MiniGameInMap.h"

void SuggestInMap::ReceiveReward() {
    if (::MiniGameInMap* game = MiniGameInMap.get()) game->ReceiveReward();
}
