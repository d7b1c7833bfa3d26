/*
 * Checks how one manager calls the per-frame hooks of registered behaviours: which lists a class
 * enters, in what order entries run, and what happens when the lists change during a walk. The
 * behaviours write to one global log, which the tests compare with the expected calls. The fixture
 * creates the manager and steps a frame first, so it is running before a test adds anything. The
 * last tests cover singleton lookups and the pause event.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "game/kernel/AppPauseHandler.h"
#include "game/kernel/Singleton.h"
#include "game/kernel/TickBehaviour.h"
#include "game/kernel/TickUpdateManager.h"

using namespace engine;

namespace {
struct Calls {
    std::vector<std::string> log;
};
Calls calls;

struct UpdateOnly : TickBehaviour {
    std::string id = "u";
    void OnUpdate() override { calls.log.push_back(id + ".update"); }
};
// Overrides nothing itself, to show that an override inherited from a base class counts as well.
struct InheritsUpdate : UpdateOnly {};
struct LateOnly : TickBehaviour {
    void OnLateUpdate() override { calls.log.push_back("late"); }
};
struct UpdateAndSlow : TickBehaviour {
    void OnUpdate() override { calls.log.push_back("us.update"); }
    void OnSlowUpdate() override { calls.log.push_back("slow@" + std::to_string(Time::frameCount())); }
};
struct FixedOnly : TickBehaviour {
    void OnFixedUpdate() override { calls.log.push_back("fixed"); }
};
struct Nothing : TickBehaviour {};

class TickTest : public EngineTest {
  protected:
    TickTest() {
        // The log is global and would otherwise carry entries over from the test before.
        calls.log.clear();
        TickUpdateManager::Init();
        rt.Step();  // the manager's first frame turns it on
        manager = TickUpdateManager::instance();
    }
    template <class T>
    T* Make(const std::string& name = "b") {
        return GameObject::Create(name)->AddComponent<T>();
    }
    TickUpdateManager* manager = nullptr;
};
}  // namespace

TEST_F(TickTest, ClassificationPutsEachBehaviourInTheListsItsClassOverrides) {
    auto* u = Make<UpdateOnly>();
    auto* inherited = Make<InheritsUpdate>();
    auto* late = Make<LateOnly>();
    auto* us = Make<UpdateAndSlow>();
    auto* fixed = Make<FixedOnly>();
    auto* none = Make<Nothing>();
    using A = TickUpdateManager::TickArray;
    EXPECT_EQ(manager->regularArray, (A{u, inherited, us}));
    EXPECT_EQ(manager->lateArray, (A{late}));
    EXPECT_EQ(manager->slowArray, (A{us}));
    EXPECT_EQ(manager->fixedArray, (A{fixed}));
    EXPECT_EQ(manager->regularUpdateArrayCount, 3);
    EXPECT_TRUE(none->isRegister) << "registered, yet in no list";
    calls.log.clear();
    // This step of 0.02 s brings one fixed update, the count checked below.
    rt.Step(0.02);
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "late"), 1);
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "fixed"), 1);
}

TEST_F(TickTest, DisableThenEnableMovesABehaviourToTheEnd) {
    auto* a = Make<UpdateOnly>();
    a->id = "a";
    auto* b = Make<UpdateOnly>();
    b->id = "b";
    a->set_enabled(false);
    EXPECT_FALSE(a->isRegister);
    a->set_enabled(true);
    // Calls follow the array, so toggling a behaviour changes when it runs relative to the others:
    // a, b becomes b, a.
    EXPECT_EQ(manager->regularArray, (TickUpdateManager::TickArray{b, a}));
    calls.log.clear();
    rt.Step();
    EXPECT_EQ(calls.log, (std::vector<std::string>{"b.update", "a.update"}));
}

TEST_F(TickTest, RegistrationHappensOnceAcrossCreationAndEnable) {
    auto* go = GameObject::Create("x");
    go->SetActive(false);
    auto* u = go->AddComponent<UpdateOnly>();
    EXPECT_FALSE(u->isRegister);
    go->SetActive(true);  // creation hook, then enable hook
    // Both hooks run, yet there is one entry; a second would tick the behaviour twice in each
    // frame.
    EXPECT_EQ(manager->regularUpdateArrayCount, 1);
}

TEST_F(TickTest, RemovalDuringAWalkSkipsTheNextEntryAndAdditionsRunInTheSameWalk) {
    // Disables its victim from inside the manager's walk, then forgets it, so the removal happens
    // just once.
    struct Remover : TickBehaviour {
        TickBehaviour* victim = nullptr;
        void OnUpdate() override {
            calls.log.push_back("remover");
            if (victim) victim->set_enabled(false);
            victim = nullptr;
        }
    };
    struct Adder : TickBehaviour {
        bool added = false;
        void OnUpdate() override {
            calls.log.push_back("adder");
            if (added) return;
            // Set so that later frames add nothing more; the object made below registers at the
            // end of the array while the walk is still going on.
            added = true;
            GameObject::Create("late")->AddComponent<UpdateOnly>()->id = "new";
        }
    };
    auto* first = Make<UpdateOnly>();
    first->id = "first";
    auto* remover = Make<Remover>();
    auto* skipped = Make<UpdateOnly>();
    skipped->id = "skipped";
    Make<Adder>();
    remover->victim = first;  // removing an entry before the current one
    calls.log.clear();
    rt.Step();
    // The array starts as first, remover, skipped, adder. Remover runs at index 1, and taking
    // first out moves skipped down to index 1 while the walk goes on to index 2, which is now
    // adder. The entry adder appends is reached before the walk ends. Code that disables others in
    // OnUpdate can therefore cost a neighbour one frame.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"first.update", "remover", "adder", "new.update"}));
}

TEST_F(TickTest, SlowPassStartsAtHalfASecondOfGameTimeAndOnlyWithEntries) {
    rt.Step();
    EXPECT_EQ(manager->lastSlowCall, 0.0f) << "no slow entries: nothing is timed";
    Make<UpdateAndSlow>();
    int firstFrame = -1;
    // 60 frames are about a second of game time, ample for a pass due at 0.5 s. The loop stops at
    // the first slow call, so Time still stands at that frame for the checks below.
    for (int i = 0; i < 60 && firstFrame < 0; ++i) {
        rt.Step();
        for (auto& l : calls.log)
            if (l.rfind("slow@", 0) == 0) firstFrame = Time::frameCount();
    }
    ASSERT_GT(firstFrame, 0);
    EXPECT_GE(Time::time(), 0.5f);
    EXPECT_LT(Time::time() - Time::deltaTime(), 0.5f) << "the first frame at which game time reached 0.5 s";
    // Game time now stands still, so no number of frames can bring the next slow pass. The count
    // looks at slow entries alone, since the behaviour has a frame update that logs too.
    Time::SetTimeScale(0);
    calls.log.clear();
    Frames(60);
    EXPECT_EQ(
        std::count_if(calls.log.begin(), calls.log.end(), [](auto& l) { return l.rfind("slow", 0) == 0; }),
        0);
}

TEST_F(TickTest, DestroyedBehaviourLeavesEveryList) {
    auto* u = Make<UpdateAndSlow>();
    Destroy(u->gameObject());
    // Destroy takes effect as the frame runs, so the lists are checked after a step.
    rt.Step();
    EXPECT_EQ(manager->regularUpdateArrayCount, 0);
    EXPECT_EQ(manager->slowUpdateArrayCount, 0);
    EXPECT_TRUE(manager->regularArray.empty());
}

TEST_F(TickTest, NoDispatcherMeansRegistrationOnlyFlipsTheFlag) {
    Destroy(manager->gameObject());
    rt.Step();
    auto* u = Make<UpdateOnly>();
    // The flag says that the behaviour has registered, not that anything will tick it.
    EXPECT_TRUE(u->isRegister);
    rt.Step();
    EXPECT_TRUE(calls.log.empty());
}

namespace {
struct Boss : Singleton<Boss> {};
}  // namespace

TEST_F(TickTest, SingletonLookupsReportMissingAndDuplicateInstances) {
    // With no Boss in the scene the lookup logs an error and returns null; it does not create one.
    EXPECT_EQ(Boss::Instance(), nullptr);
    EXPECT_TRUE(Log::Contains("specified Singleton does not found!"));
    auto* first = Make<Boss>("first");
    // Both exist before the next lookup, so its search finds two, reports that and still returns
    // the first.
    Make<Boss>("second");
    Log::Clear();
    EXPECT_EQ(Boss::Instance(), first);
    EXPECT_TRUE(Log::Contains("there should never be more than 1 singleton!"));
    Log::Clear();
    EXPECT_EQ(Boss::Instance(), first) << "cached now: no search, no error";
    EXPECT_FALSE(Log::Contains("singleton"));
    EXPECT_TRUE(Boss::isInitialized());
}

TEST_F(TickTest, PauseRelayRaisesTheStaticEvent) {
    AppPauseHandler::Init();
    rt.NotifyPause(true);  // no subscriber: nothing happens
    std::vector<bool> seen;
    int id = AppPauseHandler::pauseChanged().Add([&](bool p) { seen.push_back(p); });
    rt.NotifyPause(true);
    rt.NotifyPause(false);
    // The handler refers to the local vector, so it is taken off before seen goes out of scope.
    AppPauseHandler::pauseChanged().Remove(id);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}
