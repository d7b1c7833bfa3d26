#include "game/player/AddParentForPlayer.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerController.h"

void AddParentForPlayer::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    // Attached means still riding: a revive elsewhere takes the player off the platform
    // without a leave, and the next ride must attach again.
    if (playerAdded && playerAdded->parent() == parentAddPlayer.get()) return;
    // The player's own collider carries the tag.
    auto* player = other->GetComponentInParent<PlayerController>();
    if (!player || !parentAddPlayer) return;
    player->transform()->SetParent(parentAddPlayer.get(), true);
    playerAdded = player->transform();
}

void AddParentForPlayer::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    playerAdded.reset();
    auto* player = other->GetComponentInParent<PlayerController>();
    if (!player) return;
    player->SetParentDefault();
    // The view keeps its heading: the look object turns in world space.
    player->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 0));
}
