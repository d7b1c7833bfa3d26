/*
 * Drives a state machine through first entries, changes and refusals and compares the order in
 * which its states' callbacks run. The states append to one shared hooks vector, which is emptied
 * before each use. Most tests call ToState and the update methods directly; the last one lets an
 * AIBehaviour build the machine and tick it from the engine loop.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/kernel/fsm/AIBehaviour.h"
#include "game/kernel/fsm/State.h"
#include "game/kernel/fsm/StateMachine.h"
#include "game/kernel/fsm/Transition.h"

using namespace FSM;

namespace {
std::vector<std::string> hooks;

struct Named : State {
    // Both callbacks capture this, so a Named has to stay at its address while the machine can
    // call it. They cast the other state to Named, which holds because Machine creates nothing but
    // Named states.
    Named(IStateMachine* m, std::string n) : State(m), name(std::move(n)) {
        CallbackOnEnter = [this](IState* prev) {
            hooks.push_back(name + ".enter(" + (prev ? static_cast<Named*>(prev)->name : "none") + ")");
        };
        CallbackOnExit = [this](IState* next) {
            hooks.push_back(name + ".exit(" + static_cast<Named*>(next)->name + ")");
        };
    }
    std::string name;
};
// Each state has a type of its own because ToState<T> picks its target by type.
struct Idle : Named {
    explicit Idle(IStateMachine* m) : Named(m, "idle") {}
};
struct Chase : Named {
    explicit Chase(IStateMachine* m) : Named(m, "chase") {}
};
struct Attack : Named {
    explicit Attack(IStateMachine* m) : Named(m, "attack") {}
};

// Opens ToState to the tests, as derived machines would use it.
struct Machine : StateMachine {
    Machine() : StateMachine(nullptr) {
        idle = CreateState<Idle>();
        chase = CreateState<Chase>();
        attack = CreateState<Attack>();
    }
    using StateMachine::ToState;
    Idle* idle;
    Chase* chase;
    Attack* attack;
};

class StateMachineTest : public ::testing::Test {
  protected:
    StateMachineTest() { hooks.clear(); }
    Machine m;
};
}  // namespace

TEST_F(StateMachineTest, FirstEntryNeedsNoTransitionAndReportsItselfAsPrevious) {
    m.ToState(m.chase);
    EXPECT_EQ(m.CurrentState(), m.chase);
    EXPECT_EQ(m.PrevState(), nullptr);
    // The callback receives chase as its own predecessor although PrevState is null, so a handler
    // cannot take a non-null argument as proof of an earlier state.
    EXPECT_EQ(hooks, (std::vector<std::string>{"chase.enter(chase)"}));
}

TEST_F(StateMachineTest, ChangesFollowTransitionsWithEnterBeforeExit) {
    m.AddTransition(std::make_shared<Transition>(m.idle, m.chase));
    m.ToState(m.idle);
    // Puts 0.5 on idle's timer, so the zero checked at the end comes from the exit and not from
    // the initial value.
    m.OnUpdate(0.5f);
    hooks.clear();
    m.ToState<Chase>();
    EXPECT_EQ(m.CurrentState(), m.chase);
    EXPECT_EQ(m.PrevState(), m.idle);
    EXPECT_EQ(hooks, (std::vector<std::string>{"chase.enter(idle)", "idle.exit(chase)"}));
    EXPECT_EQ(m.idle->Timer(), 0.0f) << "exit resets the timer";
}

TEST_F(StateMachineTest, RefusalsChangeNothing) {
    m.AddTransition(std::make_shared<Transition>(m.idle, m.chase));
    m.ToState(m.idle);
    m.OnUpdate(0.25f);
    hooks.clear();
    m.ToState(m.attack);   // no transition idle → attack
    m.ToState(m.idle);     // no self transition
    m.ToPrevState();       // previous is none right after the first entry
    m.ToState<Machine>();  // not a state type at all: nothing registered
    EXPECT_EQ(m.CurrentState(), m.idle);
    EXPECT_EQ(m.PrevState(), nullptr);
    // The timer still holds the 0.25 from the update; leaving idle would have set it back to 0.
    EXPECT_FLOAT_EQ(m.idle->Timer(), 0.25f);
    EXPECT_TRUE(hooks.empty());
}

TEST_F(StateMachineTest, DuplicateTransitionObjectsAreKeptOnceAndTheFirstMatches) {
    auto t = std::make_shared<Transition>(m.idle, m.chase);
    auto same = std::make_shared<Transition>(m.idle, m.chase);
    int firstCalls = 0;
    t->OnTransition.Add([&] { return ++firstCalls > 0; });
    m.AddTransition(t);
    m.AddTransition(t);
    // This one joins the same two states but is another object. Duplicates are judged by identity,
    // so two of the three additions remain.
    m.AddTransition(same);
    EXPECT_EQ(m.Transitions().size(), 2u);
    EXPECT_EQ(m.DefaultState(), m.idle);
    // attack was created too but takes part in no transition, so it is not listed.
    EXPECT_EQ(m.States(), (std::vector<IState*>{m.idle, m.chase}));
    EXPECT_TRUE(t->TransitionCallback());
    EXPECT_FALSE(same->ShouldBengin()) << "no check handler: false";
    EXPECT_TRUE(same->TransitionCallback()) << "no transition handler: true";
}

TEST_F(StateMachineTest, FirstTickAdoptsTheDefaultWithoutEnteringIt) {
    // chase is the From of the first transition and so becomes the default, although idle was
    // created before it.
    m.AddTransition(std::make_shared<Transition>(m.chase, m.attack));
    m.OnUpdate(0.1f);
    EXPECT_EQ(m.CurrentState(), m.chase);
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(m.chase->Timer(), 0.0f) << "the adopting tick does not tick the state";
    m.OnUpdate(0.1f);
    m.OnLateUpdate(0.1f);
    EXPECT_FLOAT_EQ(m.chase->Timer(), 0.1f) << "only frame updates count";
}

TEST_F(StateMachineTest, HandlersOfAMulticastDelegateAllRunAndTheLastResultWins) {
    Transition t(m.idle, m.chase);
    int runs = 0;
    t.OnCheck.Add([&] { return ++runs, true; });
    // The results are true and then false, so the check yields false. Add returns the id that
    // Remove needs, and once this handler is gone the remaining true decides.
    int second = t.OnCheck.Add([&] { return ++runs, false; });
    EXPECT_FALSE(t.ShouldBengin());
    EXPECT_EQ(runs, 2);
    t.OnCheck.Remove(second);
    EXPECT_TRUE(t.ShouldBengin());
}

namespace {
struct Guard : AIBehaviour {
    void Init() override {
        StateMachine = std::make_unique<Machine>();
        auto* mm = static_cast<Machine*>(StateMachine.get());
        // Adds idle to attack and then chase to attack. The order of the list matters: idle comes
        // first and so becomes the default state.
        AddTransitionsTo<IState>(mm->attack, {mm->idle, mm->chase});
        AddTransition<IState>(mm->idle, mm->chase);
        initialised = true;
    }
    bool initialised = false;
};
class AIBehaviourTest : public EngineTest {};
}  // namespace

TEST_F(AIBehaviourTest, InitRunsAtCreationAndTheMachineTicksFromTheLoop) {
    hooks.clear();
    // The dispatcher has to exist before the guard is created, or the registration would reach no
    // tick list.
    TickUpdateManager::Init();
    auto* g = engine::GameObject::Create("guard")->AddComponent<Guard>();
    EXPECT_TRUE(g->initialised);
    EXPECT_TRUE(g->isRegister);
    // The manager turns itself on in its first frame, so a second one leaves room for the tick
    // that adopts the default.
    Frames(2);
    auto* mm = static_cast<Machine*>(g->StateMachine.get());
    EXPECT_EQ(g->CurrentState(), mm->idle) << "default = the From of the first transition";
    g->ToState<Attack>();
    EXPECT_EQ(g->CurrentState(), mm->attack);
}
