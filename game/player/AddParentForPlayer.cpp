#include "game/player/AddParentForPlayer.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/player/PlayerController.h"

namespace {
GameController* Game() {
    return GameController::isInitialized() ? GameController::Instance() : nullptr;
}
}  // namespace

void AddParentForPlayer::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    // Attached means still riding: a revive elsewhere takes the player off the platform
    // without a leave, and the next ride must attach again.
    if (playerAdded && playerAdded->parent() == parentAddPlayer.get()) return;
    GameController* game = Game();
    ::PlayerController* player = game ? game->PlayerController.get() : nullptr;
    if (!player || !parentAddPlayer) return;
    player->transform()->SetParent(parentAddPlayer.get(), true);
    playerAdded = player->transform();
}

void AddParentForPlayer::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    playerAdded.reset();
    GameController* game = Game();
    if (!game) return;
    game->SetParentDefaultPlayer();
    // The view keeps its heading: the look object turns in world space.
    if (::PlayerController* player = game->PlayerController.get())
        player->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 0));
}
