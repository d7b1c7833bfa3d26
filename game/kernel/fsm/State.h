#pragma once
#include <functional>
#include <vector>

#include "game/kernel/fsm/IState.h"
#include "game/kernel/fsm/ITransition.h"

namespace FSM {

// A named state with optional hooks; concrete states derive and call the base first.
class State : public IState {
  public:
    explicit State(IStateMachine* stateMachine) : _parent(stateMachine) {}

    std::function<void(IState*)> CallbackOnEnter;
    std::function<void(IState*)> CallbackOnExit;
    std::function<void(float)> CallbackOnUpdate;
    std::function<void(float)> CallbackOnLateUpdate;
    std::function<void()> CallbackOnFixedUpdate;

    IStateMachine* Parent() const override { return _parent; }
    void SetParent(IStateMachine* parent) override { _parent = parent; }
    float Timer() const override { return _timer; }
    void OnEnter(IState* prev) override;
    void OnExit(IState* next) override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;
    void OnFixedUpdate() override;

    // The state's own list; the machine does not consult it.
    void AddTransition(ITransition* t);
    const std::vector<ITransition*>& Transitions() const { return _transitions; }

  protected:
    float _timer = 0;
    IStateMachine* _parent;
    std::vector<ITransition*> _transitions;
};

}  // namespace FSM
