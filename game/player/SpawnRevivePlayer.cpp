/*
 * When the player enters, hands this volume's revive index to the map controller and then switches
 * its own object off.
 */
#include "game/player/SpawnRevivePlayer.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"

void SpawnRevivePlayer::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    GameController* game = GameController::isInitialized() ? GameController::Instance() : nullptr;
    ::MapController* map = game ? game->MapController.get() : nullptr;
    if (!map) {
        engine::Log::Error("SpawnRevivePlayer: checkpoint " + std::to_string(locationRevive) +
                           " passed with no map controller loaded");
        // The object stays active on this path, so a later entry can still register the
        // checkpoint.
        return;
    }
    map->SetLocationSpawnRevive(locationRevive);
    gameObject()->SetActive(false);
}
