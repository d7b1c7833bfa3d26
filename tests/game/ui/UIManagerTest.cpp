/*
 * Tests the panel manager with tiny panels of its own instead of the game's. The fixture registers
 * a template for two of them, lists both in a PanelConfig and starts the manager, which builds
 * them hidden under one root. The tests then show and hide them, counting frames to follow the
 * fades and reading the canvas group's alpha and input blocking. A third panel class has no
 * template and stands for a failed lookup.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/ui/UIManager.h"

namespace {
// Shared by all tests in the program run, so the fixture empties it before each one.
std::vector<std::string> calls;

struct PanelA : BaseUI {
    static constexpr const char* kClassName = "PanelA";
    int inits = 0;
    void Init() override { ++inits; }
    // Records the panel's state at the moment of the call, which shows where SetInfo falls within
    // ShowPanel. An alpha of -1 would mean the group was not set.
    void SetInfo() override {
        calls.push_back(std::string("A.SetInfo visible=") + (gameObject()->activeSelf() ? "1" : "0") +
                        " alpha=" + std::to_string(Group ? Group->alpha : -1));
    }
};
struct PanelB : BaseUI {
    static constexpr const char* kClassName = "PanelB";
};
struct PanelNoTemplate : BaseUI {
    static constexpr const char* kClassName = "PanelNoTemplate";
};

template <class T>
engine::GameObject* Build(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(T::kClassName, parent);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    go->AddComponent<T>()->Group = group;
    return go;
}

class UIManagerTest : public EngineTest {
  protected:
    UIManagerTest() {
        calls.clear();
        // The templates and the config must be registered before UIManager::OnInit, which creates
        // the panels from them.
        engine::Templates::Register("PanelA", Build<PanelA>);
        engine::Templates::Register("PanelB", Build<PanelB>);
        auto config = std::make_shared<PanelConfig>();
        config->Panels = {{"PanelA", "PanelA"}, {"PanelB", "PanelB"}};
        engine::Resources::Register("PanelConfig", config);
        TickUpdateManager::Init();
        UIManager::OnInit();
        rt.Step();
    }
    static float Alpha(BaseUI* p) { return p->Group->alpha; }
};
}  // namespace

TEST_F(UIManagerTest, StartUpMakesEveryPanelHiddenUnderTheRoot) {
    auto* root = UIManager::Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "UI ROOT");
    ASSERT_EQ(root->transform()->childCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(root->transform()->GetChild(i)->gameObject()->activeSelf());
    // Creating a panel does not call Init, because the object is inactive from the start; the
    // first showing does.
    EXPECT_EQ(UIManager::Panel<PanelA>()->inits, 0) << "a panel wakes the first time it is shown";
    EXPECT_EQ(UIManager::Panel<PanelNoTemplate>(), nullptr);
}

TEST_F(UIManagerTest, ShowWithoutDurationIsOpaqueAndBlockingAtOnceAfterSetInfo) {
    auto* a = UIManager::ShowPanel<PanelA>(0);
    ASSERT_NE(a, nullptr);
    // SetInfo runs when the object is already active but still at alpha 0, so a panel can fill in
    // its content before it is seen. The six decimals come from std::to_string.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.SetInfo visible=1 alpha=0.000000"}));
    EXPECT_FLOAT_EQ(Alpha(a), 1);
    EXPECT_TRUE(a->Group->blocksRaycasts);
    EXPECT_EQ(a->inits, 1);
    UIManager::ShowPanel<PanelA>(0);
    EXPECT_EQ(a->inits, 1) << "Init runs once";
}

TEST_F(UIManagerTest, FadeInRunsOnRealTimeAndBlocksInputOnlyWhenDone) {
    // With game time stopped, a fade that used it would stay at 0.
    engine::Time::SetTimeScale(0);
    auto* a = UIManager::ShowPanel<PanelA>(1);
    // Cleared by hand so that the later true value can have come only from the end of the fade.
    a->Group->blocksRaycasts = false;
    EXPECT_FLOAT_EQ(Alpha(a), 0);
    // At 60 frames to the second, 30 frames are half of the one-second fade. The 31 that follow go
    // one frame past its end.
    Frames(30);
    EXPECT_NEAR(Alpha(a), 0.5f, 0.03f);
    EXPECT_FALSE(a->Group->blocksRaycasts);
    Frames(31);
    EXPECT_FLOAT_EQ(Alpha(a), 1);
    EXPECT_TRUE(a->Group->blocksRaycasts);
}

TEST_F(UIManagerTest, HideFadesInATenthOfASecondThenDeactivates) {
    auto* a = UIManager::ShowPanel<PanelA>(0);
    a->Hide();
    // 3 frames are 0.05 s, halfway through the fade, so the panel is still active. After 8 frames,
    // about 0.13 s, the 0.1 s fade is over.
    Frames(3);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_LT(Alpha(a), 1);
    Frames(5);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(a), 0);
    EXPECT_FALSE(a->Group->blocksRaycasts);
}

TEST_F(UIManagerTest, ShowingRestacksWithoutHidingOthers) {
    auto* a = UIManager::ShowPanel<PanelA>(0);
    auto* b = UIManager::ShowPanel<PanelB>(0);
    auto* root = UIManager::Root()->transform();
    // The root has two children, so index 1 is the last place. Each showing moves its panel there
    // and leaves the other one active.
    EXPECT_EQ(root->GetChild(1), b->transform());
    EXPECT_TRUE(a->gameObject()->activeSelf());
    UIManager::ShowPanel<PanelA>(0);
    EXPECT_EQ(root->GetChild(1), a->transform());
    UIManager::HideAllPanel();
    UIManager::ShowPanel<PanelB>(0);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, HidingAndShowingAClassWithoutTemplateChangeNothing) {
    UIManager::HidePanel<PanelB>();  // never shown: nothing happens
    EXPECT_EQ(UIManager::ShowPanel<PanelNoTemplate>(0), nullptr);
    EXPECT_TRUE(engine::Log::Contains("PanelNoTemplate"));
    // The failed lookup must not add an entry to the list.
    EXPECT_EQ(UIManager::Panels()->size(), 2u);
}

TEST_F(UIManagerTest, DeactivatingAPanelStopsItsFade) {
    auto* a = UIManager::ShowPanel<PanelA>(1);
    Frames(10);
    // HidePanel deactivates at once, without the fade-out that Hide runs. The fade-in stops about
    // a sixth of the way; had it kept running, the 60 frames below would have taken alpha to 1.
    UIManager::HidePanel<PanelA>();
    float alpha = Alpha(a);
    Frames(60);
    EXPECT_FLOAT_EQ(Alpha(a), alpha);
    EXPECT_FALSE(a->gameObject()->activeSelf());
}
