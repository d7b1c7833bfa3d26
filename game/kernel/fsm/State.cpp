/*
 * Runs a state's optional hooks and keeps its timer, which restarts on entry and on exit and grows
 * in OnUpdate before the hook runs.
 */
#include "game/kernel/fsm/State.h"

#include <algorithm>

namespace FSM {

void State::OnEnter(IState* prev) {
    _timer = 0;
    if (CallbackOnEnter) CallbackOnEnter(prev);
}

void State::OnExit(IState* next) {
    _timer = 0;
    if (CallbackOnExit) CallbackOnExit(next);
}

void State::OnUpdate(float deltaTime) {
    _timer += deltaTime;
    if (CallbackOnUpdate) CallbackOnUpdate(deltaTime);
}

void State::OnLateUpdate(float deltaTime) {
    if (CallbackOnLateUpdate) CallbackOnLateUpdate(deltaTime);
}

void State::OnFixedUpdate() {
    if (CallbackOnFixedUpdate) CallbackOnFixedUpdate();
}

void State::AddTransition(ITransition* t) {
    // Null and repeated pointers are dropped, so each transition is listed once.
    if (!t || std::find(_transitions.begin(), _transitions.end(), t) != _transitions.end()) return;
    _transitions.push_back(t);
}

}  // namespace FSM
