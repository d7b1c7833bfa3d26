/*
 * The contract for a change between two states: both ends can be replaced, and two calls answer
 * yes or no.
 */
#pragma once

namespace FSM {

class IState;

class ITransition {
  public:
    virtual ~ITransition() = default;
    virtual IState* From() const = 0;
    virtual void SetFrom(IState* from) = 0;
    virtual IState* To() const = 0;
    virtual void SetTo(IState* to) = 0;
    virtual bool TransitionCallback() = 0;
    virtual bool ShouldBengin() = 0;
};

}  // namespace FSM
