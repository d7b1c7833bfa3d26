/*
 * Holds the current, previous and default states of one AIBehaviour, along with its transitions.
 * States are passed around as raw pointers, while the machine keeps those made through CreateState
 * alive, so such pointers must not outlive it.
 */
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "game/kernel/fsm/IState.h"
#include "game/kernel/fsm/IStateMachine.h"
#include "game/kernel/fsm/ITransition.h"

namespace FSM {

class StateMachine : public IStateMachine {
  public:
    explicit StateMachine(class AIBehaviour* aIBehaviour) : aIBehaviour_(aIBehaviour) {}

    // The method has the same name as the class, so the type has to be written with the `class`
    // keyword in this scope.
    class AIBehaviour* AIBehaviour() const override {
        return aIBehaviour_;
    }
    IState* CurrentState() const override { return _currentState; }
    IState* DefaultState() const override { return _defaultState; }
    void SetDefaultState(IState* state) override { _defaultState = state; }
    IState* PrevState() const { return _prevState; }
    void SetPrevState(IState* state) { _prevState = state; }
    void ToPrevState() override { ToState(_prevState); }
    void AddTransition(std::shared_ptr<ITransition> transition) override;
    using IStateMachine::ToState;

    void OnUpdate(float deltaTime);
    void OnLateUpdate(float deltaTime);
    void OnFixedUpdate();

    const std::vector<IState*>& States() const { return _states; }
    const std::vector<std::shared_ptr<ITransition>>& Transitions() const { return _transitions; }

    // Makes a state owned by this machine; derived machines build theirs in the constructor.
    template <class S, class... Args>
    S* CreateState(Args&&... args) {
        // The machine passes itself as the first constructor argument, so S must accept it there.
        // The new state goes into ownedStates_ only; this call does not add it to _states.
        auto s = std::make_shared<S>(this, std::forward<Args>(args)...);
        S* raw = s.get();
        ownedStates_.push_back(std::move(s));
        return raw;
    }

  protected:
    void ToState(IState* state);
    void ToFirstStateWhere(const std::function<bool(IState*)>& match) override;

  private:
    // With no current state, a tick adopts the default one without entering it.
    bool AdoptDefault();

    class AIBehaviour* aIBehaviour_;
    // These pointers do not own their states; ownership of created ones lies in ownedStates_.
    std::vector<IState*> _states;
    IState* _prevState = nullptr;
    IState* _currentState = nullptr;
    IState* _defaultState = nullptr;
    std::vector<std::shared_ptr<ITransition>> _transitions;
    std::vector<std::shared_ptr<IState>> ownedStates_;
};

}  // namespace FSM
