/*
 * Moves between states along registered transitions, matched by their two end pointers. A state
 * becomes searchable by being an end of an added transition, and ToFirstStateWhere takes the
 * earliest match and hands it to ToState. Ticks go to the current state alone.
 */
#include "game/kernel/fsm/StateMachine.h"

#include <algorithm>

namespace FSM {

void StateMachine::AddTransition(std::shared_ptr<ITransition> transition) {
    if (!transition) return;
    if (std::find(_transitions.begin(), _transitions.end(), transition) != _transitions.end()) return;
    if (!_defaultState) _defaultState = transition->From();
    _transitions.push_back(transition);
    for (IState* s : {transition->From(), transition->To()})
        if (s && std::find(_states.begin(), _states.end(), s) == _states.end()) _states.push_back(s);
}

void StateMachine::ToState(IState* state) {
    // The first entry needs no transition, and the state receives itself as its predecessor.
    if (!_currentState) {
        if (!state) return;
        _prevState = nullptr;
        _currentState = state;
        state->OnEnter(state);
        return;
    }
    // A change without a matching edge is silently ignored: with only A to B added, asking for A
    // while in B leaves B current.
    for (auto& t : _transitions) {
        if (t->From() != _currentState || t->To() != state) continue;
        IState* current = _currentState;
        // The new state's enter hook runs before the old state's exit hook.
        state->OnEnter(current);
        current->OnExit(state);
        _currentState = state;
        _prevState = t->From();
        return;
    }
}

void StateMachine::ToFirstStateWhere(const std::function<bool(IState*)>& match) {
    for (IState* s : _states)
        if (match(s)) {
            ToState(s);
            return;
        }
}

bool StateMachine::AdoptDefault() {
    if (_currentState) return false;
    _currentState = _defaultState;
    // Also true when there is no default, which keeps the callers from using a null state; a tick
    // that adopts one does not update it.
    return true;
}

void StateMachine::OnUpdate(float deltaTime) {
    if (!AdoptDefault()) _currentState->OnUpdate(deltaTime);
}

void StateMachine::OnLateUpdate(float deltaTime) {
    if (!AdoptDefault()) _currentState->OnLateUpdate(deltaTime);
}

void StateMachine::OnFixedUpdate() {
    if (!AdoptDefault()) _currentState->OnFixedUpdate();
}

}  // namespace FSM
