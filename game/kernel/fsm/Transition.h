#pragma once
#include "game/kernel/fsm/ITransition.h"
#include "game/kernel/fsm/TransitionDelegate.h"

namespace FSM {

// An allowed change from one state to another. Its callbacks are for owners that want
// them; the machine decides on From and To alone.
class Transition : public ITransition {
  public:
    Transition(IState* from, IState* to) : _from(from), _to(to) {}

    TransitionDelegateList OnTransition;
    TransitionDelegateList OnCheck;

    IState* From() const override { return _from; }
    void SetFrom(IState* from) override { _from = from; }
    IState* To() const override { return _to; }
    void SetTo(IState* to) override { _to = to; }
    bool TransitionCallback() override { return OnTransition.HasHandlers() ? OnTransition.Invoke() : true; }
    bool ShouldBengin() override { return OnCheck.HasHandlers() ? OnCheck.Invoke() : false; }

  private:
    IState* _from;
    IState* _to;
};

}  // namespace FSM
