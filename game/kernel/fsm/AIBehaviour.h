#pragma once
#include <memory>
#include <vector>

#include "game/kernel/TickBehaviour.h"
#include "game/kernel/fsm/StateMachine.h"
#include "game/kernel/fsm/Transition.h"

namespace FSM {

// A tick behaviour that owns one state machine and drives it from the tick loop.
class AIBehaviour : public TickBehaviour {
  public:
    std::unique_ptr<FSM::StateMachine> StateMachine;

    IState* CurrentState() const { return StateMachine ? StateMachine->CurrentState() : nullptr; }

    template <class T>
    void AddTransition(T* from, T* to) {
        StateMachine->AddTransition(std::make_shared<Transition>(from, to));
    }
    template <class T>
    void AddTransitionsTo(T* target, const std::vector<T*>& froms) {
        for (T* f : froms) AddTransition<T>(f, target);
    }
    template <class T>
    void ToState() {
        StateMachine->ToState<T>();
    }

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

  protected:
    // Creates the machine; runs once, right after the behaviour registers for ticks.
    virtual void Init() = 0;
    void Awake() override;
};

}  // namespace FSM
