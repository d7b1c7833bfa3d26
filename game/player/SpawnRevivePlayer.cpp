#include "game/player/SpawnRevivePlayer.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/GameEvents.h"

void SpawnRevivePlayer::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    // The map in play keeps the revive point. With no map listening the checkpoint stays up,
    // to be passed again.
    engine::Event<int>& reached = GameEvents::Current().checkpointReached;
    if (reached.Count() == 0) {
        engine::Log::Error("SpawnRevivePlayer: checkpoint " + std::to_string(locationRevive) +
                           " passed with no map controller loaded");
        return;
    }
    reached.Invoke(locationRevive);
    gameObject()->SetActive(false);
}
