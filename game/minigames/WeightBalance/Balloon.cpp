/*
 * Ends the weighing game when a collider with the nail's tag enters the balloon. The turn held by
 * `WeightBalance` picks the result, and its end flag keeps a second contact from giving another.
 */
#include "game/minigames/WeightBalance/Balloon.h"

#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/WeightBalance/WeightBalance.h"

void Balloon::Awake() {
    TickBehaviour::Awake();
    if (!meshBalloon) meshBalloon = GetComponent<engine::MeshRenderer>();
}

void Balloon::ResetBallon() {
    ObjectExtensions::ActiveObj(vfxExploBalloon, false);
    SetMeshRenderBalloon(true);
}

void Balloon::SetMeshRenderBalloon(bool _stage) {
    if (meshBalloon) meshBalloon->set_enabled(_stage);
}

// The popped state is read from the mesh being hidden; there is no separate flag, so hiding the
// mesh by other means counts too.
bool Balloon::Popped() const {
    return meshBalloon && !meshBalloon->enabled();
}

void Balloon::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->tag != Preconsts::TagNail || !weightBalance) return;
    WeightBalance* balance = weightBalance.get();
    if (balance->GetEndMiniGame()) return;
    if (balance->GetTurnMonster())
        balance->LoseGame();
    else
        balance->WinMiniGame();
    ObjectExtensions::ActiveObj(vfxExploBalloon, true);
    SetMeshRenderBalloon(false);
    // `ResetBallon` restores only the looks, so this flag must be cleared on the balance before
    // the balloon can pop again.
    balance->SetEndMiniGame(true);
}
