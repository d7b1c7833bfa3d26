#pragma once
#include <functional>
#include <memory>

namespace FSM {

class AIBehaviour;
class IState;
class ITransition;

class IStateMachine {
  public:
    virtual ~IStateMachine() = default;
    virtual class AIBehaviour* AIBehaviour() const = 0;
    virtual IState* CurrentState() const = 0;
    virtual IState* DefaultState() const = 0;
    virtual void SetDefaultState(IState* state) = 0;
    virtual void ToPrevState() = 0;
    // The machine keeps (and owns) every transition added to it.
    virtual void AddTransition(std::shared_ptr<ITransition> transition) = 0;

    // Moves to the first registered state of type T (or derived from it); nothing if none.
    template <class T>
    void ToState() {
        ToFirstStateWhere([](IState* s) { return dynamic_cast<T*>(s) != nullptr; });
    }

  protected:
    virtual void ToFirstStateWhere(const std::function<bool(IState*)>& match) = 0;
};

}  // namespace FSM
