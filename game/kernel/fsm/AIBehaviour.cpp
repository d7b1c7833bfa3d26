/*
 * Has Init build the state machine on waking and forwards the three tick phases to it; while no
 * machine exists, ticks do nothing.
 */
#include "game/kernel/fsm/AIBehaviour.h"

#include "engine/time/Time.h"

namespace FSM {

void AIBehaviour::Awake() {
    TickBehaviour::Awake();
    Init();
}

void AIBehaviour::OnUpdate() {
    if (StateMachine) StateMachine->OnUpdate(engine::Time::deltaTime());
}

void AIBehaviour::OnLateUpdate() {
    if (StateMachine) StateMachine->OnLateUpdate(engine::Time::deltaTime());
}

void AIBehaviour::OnFixedUpdate() {
    if (StateMachine) StateMachine->OnFixedUpdate();
}

}  // namespace FSM
