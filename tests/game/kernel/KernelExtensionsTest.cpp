/*
 * Exercises the small helpers for objects, transforms, tweens, time and lists against a live
 * engine. Each test gets a new fixture with its own Transform and moves time on by stepping
 * frames, so tweens and delays can be checked at chosen moments. A time scale of 0 separates the
 * helpers that run on real time from the one that follows game time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RectTransform.h"
#include "game/kernel/ListExtensions.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/RectTransformExtensions.h"
#include "game/kernel/TimeExtensions.h"
#include "game/kernel/TransformExtensions.h"
#include "game/kernel/Vector3Extensions.h"

using namespace engine;

namespace {
// Records its hooks in order, so a test sees how often the state really changed and not just the
// final flag.
struct Watched : Behaviour {
    std::vector<std::string> hooks;
    void OnEnable() override { hooks.push_back("enable"); }
    void OnDisable() override { hooks.push_back("disable"); }
};

class KernelExtensionsTest : public EngineTest {
  protected:
    Transform* t = GameObject::Create("t")->transform();
};
}  // namespace

TEST_F(KernelExtensionsTest, ActiveObjSetsOnlyAChangedStateAndIgnoresAbsentObjects) {
    GameObject* go = GameObject::Create("watched");
    auto* w = go->AddComponent<Watched>();
    // Drops whatever AddComponent on an active object has recorded, so the list shows only what
    // ActiveObj causes.
    w->hooks.clear();
    ObjectExtensions::ActiveObj(go, true);
    EXPECT_TRUE(w->hooks.empty());
    ObjectExtensions::ActiveObj(go, false);
    ObjectExtensions::ActiveObj(go, false);
    EXPECT_EQ(w->hooks, (std::vector<std::string>{"disable"}));
    ObjectExtensions::ActiveObj(static_cast<GameObject*>(nullptr), true);
    Ref<GameObject> gone(GameObject::Create("gone"));
    // The Ref outlives its object, so ActiveObj has to treat a destroyed target like a null one.
    DestroyImmediate(gone.get());
    ObjectExtensions::ActiveObj(gone, false);
    ObjectExtensions::SetTagObject(nullptr, "Items");
}

TEST_F(KernelExtensionsTest, ActiveListObjWalksTheListInOrder) {
    std::vector<std::string> order;
    struct Noting : Behaviour {
        std::vector<std::string>* order;
        void OnEnable() override { order->push_back(gameObject()->name); }
    };
    std::vector<GameObject*> list;
    for (const char* name : {"first", "second", "third"}) {
        GameObject* go = GameObject::Create(name);
        // Inactive before the component is added, so OnEnable first runs inside ActiveListObj. By
        // then order has been set; on an active object the hook would run before the pointer has a
        // value.
        go->SetActive(false);
        go->AddComponent<Noting>()->order = &order;
        list.push_back(go);
    }
    // The null in second place makes four entries; the walk must pass over it and still reach the
    // other three in order.
    list.insert(list.begin() + 1, nullptr);
    ObjectExtensions::ActiveListObj(list, true);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(KernelExtensionsTest, PopOpenScaleReachesFullSizeOnRealTimeWhilePaused) {
    t->SetLocalScale({0.4f, 0.4f, 0.4f});
    int done = 0;
    TimeExtensions::SetTimeScale(0);
    EXPECT_EQ(TimeExtensions::GetTimeScale(), 0.0f);
    TransformExtensions::PopOpenScale(t, [&] { ++done; });
    // The call itself sets the start value, before any frame has run: the scale drops from 0.4 to
    // 0 at once.
    EXPECT_TRUE(t->localScale() == Vector3::zero());
    Frames(7);
    EXPECT_GT(t->localScale().x, 0.5f);  // out-back: well on its way after half the time
    Frames(7);
    // 14 frames of 1/60 s make about 0.233 s, just short of the end, so the callback must still be
    // waiting.
    EXPECT_EQ(done, 0);
    rt.Step();  // 15 frames: 0.25 s
    EXPECT_TRUE(t->localScale() == Vector3::one());
    EXPECT_EQ(done, 1);
}

TEST_F(KernelExtensionsTest, PopsEndWhereTheySayOnRealTime) {
    struct Case {
        const char* name;
        // The pops share one signature, so a plain function pointer lets a single loop drive them
        // and also tells which one is running.
        engine::TweenPtr (*pop)(Transform*, std::function<void()>);
        Vector3 scale, position;
    };
    // Each row gives the scale and position expected at the end, from a start at scale one and
    // position (2, 5, 0). The close scale leaves the position alone, and the moves change only y,
    // to 0 or to 1000.
    const Case cases[] = {
        {"close scale", &TransformExtensions::PopCloseScale, Vector3::zero(), {2, 5, 0}},
        {"open move top", &TransformExtensions::PopOpenMoveTop, Vector3::one(), {2, 0, 0}},
        {"close move top", &TransformExtensions::PopCloseMoveTop, Vector3::one(), {2, 1000, 0}},
    };
    TimeExtensions::SetTimeScale(0);
    for (const auto& c : cases) {
        t->SetLocalScale(Vector3::one());
        t->SetLocalPosition({2, 5, 0});
        int done = 0;
        c.pop(t, [&] { ++done; });
        // Opening comes down from above: y jumps from 5 to 1000 in the call itself and then falls
        // to 0.
        if (c.pop == &TransformExtensions::PopOpenMoveTop) {
            EXPECT_EQ(t->localPosition().y, 1000.0f) << c.name;
        }
        Seconds(0.25);
        EXPECT_TRUE(t->localScale() == c.scale) << c.name;
        EXPECT_TRUE(t->localPosition() == c.position) << c.name;
        EXPECT_EQ(done, 1) << c.name;
    }
}

TEST_F(KernelExtensionsTest, DLocalRotTransTurnsEvenlyOnGameTimeThenCallsBack) {
    t->SetLocalEulerAngles({0, 350, 0});
    int done = 0;
    MotionExtensions::DLocalRotTrans(t, {0, 30, 0}, 1, [&] { ++done; });
    TimeExtensions::SetTimeScale(0);
    // A whole second of frames passes with game time standing still, so the turn must not have
    // begun.
    Seconds(1);
    EXPECT_NEAR(t->localEulerAngles().y, 350, 1e-3f);
    TimeExtensions::SetTimeScale(1);
    Seconds(0.25);
    EXPECT_NEAR(t->localEulerAngles().y, 0, 1e-2f);  // a quarter of the 40° the short way
    Seconds(0.75);
    EXPECT_NEAR(t->localEulerAngles().y, 30, 1e-2f);
    EXPECT_EQ(done, 1);
}

TEST_F(KernelExtensionsTest, DelayTimeRunsOnRealTimeWhilePaused) {
    int done = 0;
    TimeExtensions::SetTimeScale(0);
    MotionExtensions::DelayTime(0.5f, [&] { ++done; });
    // A null callback is accepted: this delay runs out during the next 0.45 s and must do nothing.
    MotionExtensions::DelayTime(0.1f, nullptr);
    Seconds(0.45);
    EXPECT_EQ(done, 0);
    Seconds(0.1);
    EXPECT_EQ(done, 1);
}

TEST_F(KernelExtensionsTest, TransformSettersKeepWhatTheyDoNotSet) {
    Transform* parent = GameObject::Create("parent")->transform();
    // The turned parent makes world and local angles differ, so a setter that wrote local angles
    // by mistake would fail the checks below.
    parent->SetRotation(Quaternion::Euler(0, 40, 0));
    t->SetParent(parent);
    t->SetEulerAngles({20, 10, 30});
    TransformExtensions::SetEulerAnglesY(t, 100);
    EXPECT_NEAR(t->eulerAngles().x, 20, 1e-3f);
    EXPECT_NEAR(t->eulerAngles().y, 100, 1e-3f);
    EXPECT_NEAR(t->eulerAngles().z, 30, 1e-3f);
    t->SetLocalPosition({1, 2, 3});
    TransformExtensions::SetLocalPosY(t, -4);
    EXPECT_TRUE(t->localPosition() == Vector3(1, -4, 3));
    t->SetLocalScale({2, 2, 2});
    TransformExtensions::SetLocalDefaultTrans(t);
    EXPECT_TRUE(t->localPosition() == Vector3::zero());
    EXPECT_TRUE(t->localRotation() == Quaternion::identity());
    EXPECT_TRUE(t->localScale() == Vector3::one());
    // Where ActiveObj ignores an absent object, SetPos throws on a null transform.
    EXPECT_THROW(TransformExtensions::SetPos(nullptr, {}), MissingReference);
}

TEST_F(KernelExtensionsTest, HorizontalDistanceIgnoresHeight) {
    // x and z differ by 3 and 4, which gives 5; the 12 units of height drop out.
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceIndependentY({0, 5, 0}, {3, -7, 4}), 5);
}

TEST_F(KernelExtensionsTest, RectHeightIsTheLaidOutHeight) {
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("rect")->transform());
    rect->SetSizeDelta({300, 120});
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(rect), 120);
}

TEST_F(KernelExtensionsTest, SplittingKeepsEmptyPieces) {
    using L = std::vector<std::string>;
    // Each separator in these cases adds one piece, even next to another or at an end: "/" gives
    // two empty pieces, and the empty string gives one empty piece and not an empty list.
    struct Case {
        const char* in;
        L out;
    };
    for (const Case& c : {Case{"a/b/c", {"a", "b", "c"}}, Case{"a//b", {"a", "", "b"}}, Case{"", {""}},
                          Case{"/", {"", ""}}, Case{"line", {"line"}}, Case{"end/", {"end", ""}}})
        EXPECT_EQ(ListExtensions::ConvertStringToList(c.in, '/'), c.out) << c.in;
}

TEST_F(KernelExtensionsTest, ShuffleKeepsTheItemsAndCanReachEveryOrder) {
    // The fixed seed makes the 600 shuffles repeatable, so finding all 3! = 6 orders does not
    // depend on luck from run to run.
    Random::InitState(5);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list{1, 2, 3};
        ListExtensions::Shuffle(list);
        // Sorting a copy shows that no item was lost or doubled, while list keeps the shuffled
        // order to be collected.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
    std::vector<int> empty;
    ListExtensions::Shuffle(empty);
}
