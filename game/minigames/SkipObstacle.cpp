#include "game/minigames/SkipObstacle.h"

#include "game/flow/GameController.h"
#include "game/flow/MapController.h"

void SkipObstacle::ReceiveReward() {
    GameController* game = GameController::isInitialized() ? GameController::Instance() : nullptr;
    if (!game || !game->MapController) return;
    game->MapController->SetLocationSpawnRevive(locationRevive);
    game->ReviveGame();
}
