/*
 * Drives one engine runtime frame by frame and checks when behaviours, scenes and time change
 * state. Probe hooks append lines such as "a.Update" to the shared Journal; a test clears it,
 * acts, calls rt.Step() or Frames(n), and compares the lines. Adding a component to an active
 * object wakes it at once, so setup is often followed by a clear. Behaviours declared inside a
 * test keep what they saw in their own fields, where the journal would not be enough.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// The label is read when a hook runs, so lines logged before it is assigned carry the default
// "probe".
struct Probe : Behaviour {
    std::string label = "probe";
    void Awake() override { Journal().push_back(label + ".Awake"); }
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override { Journal().push_back(label + ".Start"); }
    void Update() override { Journal().push_back(label + ".Update"); }
    void LateUpdate() override { Journal().push_back(label + ".LateUpdate"); }
    void FixedUpdate() override { Journal().push_back(label + ".FixedUpdate"); }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};
// Gives the scene tests a component to attach without adding lines to the journal.
struct Silent : Behaviour {};

class LifetimeTest : public EngineTest {
  protected:
    // Whole-list comparisons need a journal that holds this test's lines and nothing older.
    LifetimeTest() { Journal().clear(); }
    // The object is active when the component is added, so Awake and OnEnable are logged as
    // "probe.Awake" and "probe.OnEnable"; the given label shows from Start on. A test that needs
    // it in Awake must add the component to an inactive object instead.
    Probe* MakeProbe(const std::string& label, Transform* parent = nullptr) {
        auto* go = GameObject::Create(label, parent);
        auto* p = go->AddComponent<Probe>();
        p->label = label;
        return p;
    }
};
}  // namespace

TEST_F(LifetimeTest, HooksRunInOrderAndStartWaitsForTheNextFrame) {
    auto* go = GameObject::Create("a");
    // Switching the object off first leaves time to set the label before Awake logs it.
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->label = "a";
    EXPECT_TRUE(Journal().empty()) << "nothing runs on an inactive object";
    go->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Journal().clear();
    rt.Step();
    // 1/60 s owes no 0.02 s fixed step yet.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifetimeTest, SettingTheCurrentActiveStateRaisesNothing) {
    auto* p = MakeProbe("a");
    rt.Step();
    Journal().clear();
    // Object and component are already on, so neither call may log. Of the two SetActive(false)
    // calls below, the first disables and the second finds nothing to change.
    p->gameObject()->SetActive(true);
    p->set_enabled(true);
    EXPECT_TRUE(Journal().empty());
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnDisable"}));
}

TEST_F(LifetimeTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadEmpty) {
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        bool seenAliveAfterDestroy = false;
        void Update() override {
            // The Ref reads empty once the victim is gone, which keeps a later frame from
            // destroying it twice.
            if (!victim) return;
            Destroy(victim.get());
            // Read straight after Destroy in the same Update: true here means the object outlives
            // the call that doomed it.
            seenAliveAfterDestroy = static_cast<bool>(victim);
        }
    };
    auto* victim = MakeProbe("v");
    Ref<Probe> ref(victim);
    auto* killer = GameObject::Create("k")->AddComponent<Killer>();
    killer->victim = victim->gameObject();
    rt.Step();
    EXPECT_TRUE(killer->seenAliveAfterDestroy) << "destruction waits for the end of the update work";
    EXPECT_FALSE(ref);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    auto& j = Journal();
    // Both iterators point into one vector, so less-than means OnDisable was logged before
    // OnDestroy.
    auto disable = std::find(j.begin(), j.end(), "v.OnDisable");
    auto destroy = std::find(j.begin(), j.end(), "v.OnDestroy");
    ASSERT_NE(disable, j.end());
    EXPECT_LT(disable, destroy);
    // Following a Ref to a destroyed object throws instead of reading freed memory; the cast
    // discards the unused value.
    EXPECT_THROW((void)ref->label, MissingReference);
}

TEST_F(LifetimeTest, DeactivatingAParentDisablesChildrenAndFindSkipsThem) {
    auto* parent = MakeProbe("p");
    auto* child = MakeProbe("c", parent->transform());
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);
    Journal().clear();
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    // The child's own flag is untouched; it is inactive through its parent. Switching the parent
    // off therefore does not lose which children were on by themselves.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(FindObjectsOfType<Probe>().empty());
}

// With a turned by 90 degrees about Y, its local +Z points along world +X and its local +X along
// world -Z. The expected numbers below follow from that.
TEST_F(LifetimeTest, ReparentingKeepsWorldPlacementOrLocalLayout) {
    auto* a = GameObject::Create("a");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetEulerAngles({0, 90, 0});
    auto* b = GameObject::Create("b");
    b->transform()->SetPosition({10, 0, 5});
    // True keeps the world position: b is (0, 0, 5) away from a in world axes, which is (-5, 0, 0)
    // in a's turned axes.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_EQ(b->transform()->position(), Vector3(10, 0, 5));
    EXPECT_EQ(b->transform()->localPosition(), Vector3(-5, 0, 0));
    auto* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({0, 0, 1});
    // False keeps the local position: (0, 0, 1) under a becomes one unit along world +X, so 10 + 1
    // = 11.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(c->transform()->localPosition(), Vector3(0, 0, 1));
    EXPECT_EQ(c->transform()->position(), Vector3(11, 0, 0));
    EXPECT_EQ(a->transform()->GetChild(0), b->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // A cycle is refused.
    a->transform()->SetParent(c->transform());
    // c is already a child of a, so the request leaves a at the root.
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(LifetimeTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    // The registered function builds the scene's content and runs when the scene is loaded, not
    // here.
    SceneManager::Register("L1", [] { GameObject::Create("inL1")->AddComponent<Silent>(); });
    SceneManager::Register("L2", [] { GameObject::Create("inL2")->AddComponent<Silent>(); });
    auto* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Silent>();
    // Must precede the loads: the keeper then survives the replacement by L1 and by L2.
    DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("L1");
    EXPECT_EQ(FindGameObject("inL1"), nullptr) << "a load completes at the start of the next frame";
    rt.Step();
    // Held as a Ref, so that it can be asked after the second load whether its object still
    // exists.
    Ref<GameObject> inL1 = FindGameObject("inL1");
    ASSERT_TRUE(inL1);
    SceneManager::LoadScene("L2");
    rt.Step();
    EXPECT_FALSE(inL1);
    EXPECT_NE(FindGameObject("inL2"), nullptr);
    EXPECT_NE(FindGameObject("keeper"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "L2");
}

TEST_F(LifetimeTest, AsyncLoadHeldBackUntilActivationIsAllowed) {
    SceneManager::Register("Held", [] { GameObject::Create("held"); });
    auto op = SceneManager::LoadSceneAsync("Held");
    op->allowSceneActivation = false;
    Frames(3);
    EXPECT_FALSE(op->isDone);
    // While activation is held back, progress stops at 0.9 and the scene's objects are not built,
    // however many frames pass.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(FindGameObject("held"), nullptr);
    op->allowSceneActivation = true;
    rt.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(FindGameObject("held"), nullptr);
}

TEST_F(LifetimeTest, UnknownSceneIsAnErrorAndChangesNothing) {
    SceneManager::Register("Here", [] { GameObject::Create("here"); });
    SceneManager::LoadScene("Here");
    rt.Step();
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    rt.Step();
    // The failure is reported through the operation and the log, and the scene loaded before stays
    // active.
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(Log::Contains("Nowhere"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Here");
}

TEST_F(LifetimeTest, TemplateFieldsAreSetBeforeAwake) {
    struct Configured : Behaviour {
        int speed = 0;
        // Tells three outcomes apart: 7 means Awake saw the configured speed, 0 that it ran too
        // early, -1 that it never ran.
        int speedAtAwake = -1;
        void Awake() override { speedAtAwake = speed; }
    };
    Templates::Register("Runner", [](Transform* parent) {
        auto* go = GameObject::Create("Runner", parent);
        // Awake has to wait until this function has set the field, although the component is added
        // first.
        go->AddComponent<Configured>()->speed = 7;
        return go;
    });
    auto* a = Instantiate("Runner");
    auto* b = Instantiate("Runner");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetComponent<Configured>()->speedAtAwake, 7);
    EXPECT_EQ(Instantiate("NoSuchTemplate"), nullptr);
    EXPECT_TRUE(Log::Contains("NoSuchTemplate"));
}

TEST_F(LifetimeTest, FrameOrderAcrossPhases) {
    auto* p = MakeProbe("a");
    rt.AddPhaseHook(Phase::Input, [] { Journal().push_back("input"); });
    rt.AddPhaseHook(Phase::FixedStep, [] { Journal().push_back("physics"); });
    rt.AddPhaseHook(Phase::UIEvents, [] { Journal().push_back("ui"); });
    rt.AddPhaseHook(Phase::Tweens, [] { Journal().push_back("tweens"); });
    rt.AddPhaseHook(Phase::CameraBlend, [] { Journal().push_back("camera"); });
    rt.AddPhaseHook(Phase::Render, [] { Journal().push_back("render"); });
    rt.AddPhaseHook(Phase::EndOfFrame, [] { Journal().push_back("end"); });
    Journal().clear();
    // A frame of 0.025 s covers one fixed step of 0.02 s and leaves 0.005 s over, so FixedUpdate
    // and the physics hook appear once. Start comes ahead of both.
    rt.Step(0.025);  // one fixed step owed
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"input", "a.Start", "a.FixedUpdate", "physics", "ui", "a.Update",
                                        "tweens", "a.LateUpdate", "camera", "render", "end"}));
    (void)p;
}

TEST_F(LifetimeTest, TimeScaleZeroStopsGameTimeAndFixedSteps) {
    auto* p = MakeProbe("a");
    rt.Step();
    Time::SetTimeScale(0);
    Journal().clear();
    float before = Time::time();
    Frames(10);
    EXPECT_EQ(Time::time(), before);
    // Ten frames of 1/60 s make about 0.167 s of real time, while game time stands still.
    EXPECT_GT(Time::unscaledTime(), 0.15f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.FixedUpdate"), 0);
    // A long hitch is clamped for game time but not for real time.
    Time::SetTimeScale(1);
    float t0 = Time::time(), u0 = Time::unscaledTime();
    rt.Step(2.0);
    // Of the 2 s frame, about a third of a second reaches game time; the unscaled clock gets all
    // of it.
    EXPECT_NEAR(Time::time() - t0, 0.3333f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime() - u0, 2.0f, 1e-4f);
    (void)p;
}

TEST_F(LifetimeTest, ApplicationNotificationsReachBehavioursAndEvents) {
    struct Listener : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    std::vector<std::string> events;
    // The listener overrides the pause hook too, but these handlers cover focus and quitting, so
    // the expected event list has no pause lines.
    rt.focusChanged().Add([&](bool f) { events.push_back(f ? "focus" : "blur"); });
    rt.quitting().Add([&] { events.push_back("quitting"); });
    rt.NotifyFocus(false);
    rt.NotifyPause(true);
    rt.NotifyPause(false);
    rt.NotifyQuit();
    EXPECT_EQ(l->seen, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
    EXPECT_EQ(events, (std::vector<std::string>{"blur", "quitting"}));
}

TEST_F(LifetimeTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* p = MakeProbe("after");
    Journal().clear();
    rt.Step();
    EXPECT_TRUE(Log::Contains("boom"));
    // The probe's Update must still be logged in the same frame in which the other behaviour
    // threw.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "after.Update"), Journal().end());
    (void)p;
}
