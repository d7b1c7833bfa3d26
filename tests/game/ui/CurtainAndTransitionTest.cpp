/*
 * Drives the loading curtain and the named screen transitions frame by frame and checks when they
 * hold, call back and hide. The curtain follows a running load sequence: it stays opaque until the
 * load has ended and a minimum time has passed, reports dark, fades, then reports completion.
 * Transitions are timed with game time stopped. A last test goes through the registered panels and
 * checks that they start hidden.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/PanelTemplates.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/Time.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/ui/PanelLoadScene.h"
#include "game/ui/PanelTransition.h"
#include "game/ui/UIManager.h"

namespace {
// Stands in for a scene load: the sequence waits framesToLoad frames and then sets loaded, so a
// test decides how long the curtain has to wait.
struct Loader : engine::Behaviour {
    int framesToLoad = 1;
    bool loaded = false;
    engine::Sequence Load() {
        for (int i = 0; i < framesToLoad; ++i) co_await engine::NextFrame{};
        loaded = true;
    }
};

class CurtainTest : public EngineTest {
  protected:
    // The templates are registered before UIManager::OnInit, and one frame runs before the loader
    // is made, so test bodies start with the panels in place.
    CurtainTest() {
        content::RegisterPanelTemplates();
        TickUpdateManager::Init();
        UIManager::OnInit();
        rt.Step();
        loader = engine::GameObject::Create("loader")->AddComponent<Loader>();
    }
    Loader* loader = nullptr;
};
}  // namespace

TEST_F(CurtainTest, AOneFrameLoadHoldsTheCurtainThenDarkThenFades) {
    std::vector<std::string> steps;
    auto* curtain = UIManager::ShowPanel<PanelLoadScene>(1);
    auto load = engine::StartSequence(loader, loader->Load());
    // The first callback records the game time at which the screen is dark, the second the end of
    // the fade. Both append to steps, so its size and last entry show how far the curtain has got.
    curtain->OnShow(
        load, [&] { steps.push_back("dark@" + std::to_string(engine::Time::time())); },
        [&] { steps.push_back("complete"); });
    EXPECT_FLOAT_EQ(curtain->Group->alpha, 1) << "opaque in the same call";
    EXPECT_TRUE(curtain->Group->blocksRaycasts);
    Frames(17);
    EXPECT_TRUE(loader->loaded);
    EXPECT_TRUE(steps.empty()) << "still holding: 0.3 s have not passed";
    // The load ended long ago, so the minimum hold alone decides here: 17 frames fall short of 0.3
    // s and 19 are past it.
    Frames(2);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_FLOAT_EQ(curtain->Group->alpha, 1) << "dark while the caller sets up";
    Frames(15);
    EXPECT_GT(curtain->Group->alpha, 0.0f);
    EXPECT_LT(curtain->Group->alpha, 1.0f);
    // 15 + 17 = 32 frames after the dark was seen, the fade is over. The panel is checked for
    // being hidden one frame later.
    Frames(17);
    EXPECT_EQ(steps.back(), "complete");
    Frames(1);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
}

TEST_F(CurtainTest, ALongLoadKeepsTheCurtainUntilItEndsAndAbsentCallbacksAreFine) {
    // Sixty frames outlast the 0.3 s hold, so at frame 55 it is the load that keeps the curtain
    // opaque. The next wait is the 5 frames left of the load plus 32 for the fade.
    loader->framesToLoad = 60;
    auto* curtain = UIManager::ShowPanel<PanelLoadScene>(0);
    curtain->OnShow(engine::StartSequence(loader, loader->Load()), nullptr, nullptr);
    Frames(55);
    EXPECT_FLOAT_EQ(curtain->Group->alpha, 1);
    Frames(5 + 32);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
}

TEST_F(CurtainTest, TransitionsCloseOnRealTimeAndUnknownNamesStillCallBack) {
    struct Case {
        const char* name;
        float showDuration;
        float expectedClose;
    } cases[] = {{"EyesOpen", 0, 1.2f},
                 {"BlackClose", 1, 1.5f},
                 {"NoSuchTransition", 0, PanelTransition::kUnknownTransitionTime}};
    engine::Time::SetTimeScale(0);  // transitions run while paused
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        int done = 0;
        auto* panel = UIManager::ShowPanel<PanelTransition>(c.showDuration);
        // The panel must close by itself and call back exactly once, even for a name it has no
        // transition for; a caller waiting on the callback would otherwise be stuck.
        panel->ShowTransition(c.name, [&] { ++done; });
        int shown = 0;
        for (auto& t : panel->lstTransitions) shown += t.ObjTransition->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, std::string(c.name) == "NoSuchTransition" ? 0 : 1);
        // Brackets the closing time by 0.05 s on either side: for EyesOpen, nothing at 1.15 s and
        // done at 1.25 s.
        Seconds(c.expectedClose - 0.05);
        EXPECT_EQ(done, 0);
        Seconds(0.1);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
    EXPECT_TRUE(engine::Log::Contains("NoSuchTransition"));
}

TEST_F(CurtainTest, EveryPanelHasATemplateAndStartsHidden) {
    ASSERT_NE(UIManager::Panels(), nullptr);
    // A panel added or removed changes this count, and the map key must equal the name of the
    // panel's object.
    EXPECT_EQ(UIManager::Panels()->size(), 13u);
    for (auto& [name, panel] : *UIManager::Panels()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->gameObject()->name, name);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
}
