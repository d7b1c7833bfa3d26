/*
 * Answers the hint by raising an event that carries the revive point.
 */
#include "game/minigames/SkipObstacle.h"

#include "game/kernel/GameEvents.h"

void SkipObstacle::ReceiveReward() {
    GameEvents::Current().reviveAtAsked.Invoke(locationRevive);
}
