/*
 * The contract between a machine and its states: entering and leaving each take another state, and
 * the fixed tick, unlike the other two, takes no delta time.
 */
#pragma once

namespace FSM {

class IStateMachine;

class IState {
  public:
    virtual ~IState() = default;
    virtual IStateMachine* Parent() const = 0;
    virtual void SetParent(IStateMachine* parent) = 0;
    virtual float Timer() const = 0;
    virtual void OnEnter(IState* prev) = 0;
    virtual void OnExit(IState* next) = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnLateUpdate(float deltaTime) = 0;
    virtual void OnFixedUpdate() = 0;
};

}  // namespace FSM
