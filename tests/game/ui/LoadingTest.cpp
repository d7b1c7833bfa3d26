/*
 * Drives the loading screen frame by frame and checks its bar, its log lines and the scene that
 * follows. Boot builds the first scene and hands back the panel; the tests then advance time with
 * Step or Seconds and read the panel through the static helpers. Two log lines mark progress:
 * "CompleteAOA" when the wait ends and "Complete" when the bar has finished. The panels, the
 * content and the services must be set up before Boot, which the fixture constructor does for the
 * runtime it starts with.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/PanelTemplates.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/services/ServiceFixture.h"
#include "game/ui/Loading.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/UIManager.h"

namespace {
// Counts exact matches of the whole text, so "Complete" does not also count "CompleteAOA", and a
// line logged twice shows up as 2.
int Logged(const std::string& line) {
    int n = 0;
    for (const auto& l : engine::Log::Lines()) n += l.text == line;
    return n;
}

// The first scene as the game has it (manager, controller, the Loading object) over the
// services of ServiceTest; the saved chapter is an empty "Map1".
class LoadingTest : public ServiceTest {
  protected:
    LoadingTest() {
        DataManager::OnInit();
        TickUpdateManager::Init();
        RegisterContent();
        UIManager::OnInit();
    }
    // The panels and the saved chapter, registered with the runtime that is current.
    static void RegisterContent() {
        content::RegisterPanelTemplates();
        engine::SceneManager::Register("Map1", [] { engine::GameObject::Create("Map1 floor"); });
    }

    // Creates the manager, the controller and the Loading object in one Build, runs one frame and
    // then looks the panel up. UIManager::OnInit must have run for the current runtime first. The
    // result can be null, so callers assert it before use.
    PanelLoading* Boot() {
        RT().Build([] {
            engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
            engine::GameObject::Create("GameController")->AddComponent<GameController>();
            engine::GameObject::Create("Loading")->AddComponent<Loading>();
        });
        Step();
        return UIManager::Panel<PanelLoading>();
    }
    static bool Shown(PanelLoading* p) { return p->gameObject()->activeInHierarchy(); }
    static std::string Text(PanelLoading* p) { return p->txtPercentLoading->text; }
    static float Fill(PanelLoading* p) { return p->imgLoadingProgress->fillAmount(); }
    // Checks for a missing active scene before reading its name, so a comparison fails instead of
    // the test crashing.
    static std::string Scene() {
        engine::Scene* s = engine::SceneManager::GetActiveScene();
        return s ? s->name() : "";
    }
    // Seconds from now until the panel has hidden itself (at most `limit`).
    double SecondsUntilHidden(PanelLoading* p, double limit = 20) {
        int frames = 0;
        // Counts frames at 60 to the second. The default limit gives up after 20 * 60 = 1200
        // frames and returns 20, so a panel that stays up fails the caller's range check rather
        // than hanging the run.
        while (Shown(p) && frames < limit * 60) {
            Step();
            ++frames;
        }
        return frames / 60.0;
    }
};
}  // namespace

TEST(PanelLoadingText, ProgressReadsAsWholePercent) {
    // The percentage is rounded to the nearest whole number: 55.5 becomes 56, while 99.4 stays 99,
    // so the text does not announce 100% early.
    struct Case {
        float fill;
        const char* text;
    } cases[] = {{0, "LOADING 0%..."},
                 {0.2f, "LOADING 20%..."},
                 {0.555f, "LOADING 56%..."},
                 {0.994f, "LOADING 99%..."},
                 {1, "LOADING 100%..."}};
    for (const auto& c : cases) EXPECT_EQ(PanelLoading::PercentText(c.fill), c.text) << c.fill;
}

TEST_F(LoadingTest, WithoutTheAppOpenAdTheBarRunsItsThreeTimedStagesThenTheSavedChapterStarts) {
    struct Case {
        const char* what;
        bool ads, adsRemoved, remote;
        // Real seconds of the second stage.
        double secondStage;
    } cases[] = {
        {"no ad service, no remote value", false, false, false, 0.5},
        {"no ad service, remote wait 8 s", false, false, true, 5},
        // Ads that would show an app-open ad, but ads are removed: no such ad comes.
        {"ads may not show: the wait is 3 s", true, true, true, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Content and panels belong to the current runtime, so they are registered again once this
        // one exists. The log is cleared too, otherwise the counts below would include the
        // previous case.
        engine::Runtime run;  // a fresh game per case
        RegisterContent();
        engine::Log::Clear();
        UIManager::OnInit();
        AdsRemoteSetting setting;
        setting.IsUseAppOpenAd = true;
        AdManager* ads = c.ads ? BootAds(setting) : nullptr;
        // A row that sets adsRemoved must also set ads, because the pointer is null without the ad
        // service.
        if (c.adsRemoved) ads->RemoveAds();
        if (c.remote) BootRemote();
        PanelLoading* loading = Boot();
        ASSERT_TRUE(loading && Shown(loading));
        // The first stage takes 3 s to reach 20%, so half of it gives 0.1.
        Seconds(1.5);
        EXPECT_NEAR(Fill(loading), 0.1f, 0.01f) << "the first stage is linear";
        Seconds(1.5);
        EXPECT_EQ(Text(loading), "LOADING 20%...");
        // Brackets the end of the second stage by 0.1 s on each side. With a stage of 0.5 s the
        // checks fall at 3.4 s and 3.6 s; with 5 s they fall at 7.9 s and 8.1 s.
        Seconds(c.secondStage - 0.1);
        EXPECT_LT(Fill(loading), 1);
        EXPECT_EQ(Logged("CompleteAOA"), 0);
        Seconds(0.2);
        EXPECT_EQ(Text(loading), "LOADING 100%...");
        EXPECT_EQ(Logged("CompleteAOA"), 1);
        EXPECT_TRUE(Shown(loading)) << "the last stage still runs its second";
        // The last stage lasts 1 s and 0.1 s of it has already gone by, which leaves 0.9 s.
        EXPECT_NEAR(SecondsUntilHidden(loading), 0.9, 0.05);
        EXPECT_EQ(Logged("Complete"), 1);
        Seconds(1);
        EXPECT_EQ(Scene(), "Map1") << "the saved chapter, without the home screen";
        if (ads) {
            EXPECT_TRUE(ads->ShowFirstOpen()) << "no app-open ad may start any more";
        }
        // Runs on well past the end to show that neither completion is logged a second time.
        Seconds(5);
        EXPECT_EQ(Logged("CompleteAOA"), 1);
        EXPECT_EQ(Logged("Complete"), 1);
        EXPECT_FALSE(Shown(loading));
    }
}

TEST_F(LoadingTest, TheFirstAppOpenAdEndsTheWaitAndTheBarFillsInOneSecond) {
    AdsRemoteSetting setting;
    setting.IsUseAppOpenAd = true;
    AdManager* ads = BootAds(setting);
    BootRemote();
    PanelLoading* loading = Boot();
    ASSERT_TRUE(Until([&] { return mediation().AdOnScreen() != nullptr; }, 3));
    ASSERT_STREQ(OnScreen(), "app-open");
    Seconds(0.5);
    mediation().CloseAd();
    // One frame lets the closing reach the ad manager, the next lets the loading screen react to
    // it.
    Step();
    ASSERT_TRUE(ads->ShowedFirstOpen());
    Step();
    EXPECT_EQ(Logged("CompleteAOA"), 1) << "during the first stage";
    // The start of the final fill depends on when the ad closed, so it is measured rather than
    // fixed. From 0.1, for example, half a second of the one-second fill should give 0.1 + 0.9 *
    // 0.5 = 0.55.
    const float from = Fill(loading);
    EXPECT_LT(from, 0.2f);
    Seconds(0.5);
    EXPECT_NEAR(Fill(loading), from + (1 - from) * 0.5f, 0.03f) << "from where it was to full, evenly";
    EXPECT_NEAR(SecondsUntilHidden(loading), 0.5, 0.05);
    EXPECT_EQ(Logged("Complete"), 1);
    EXPECT_EQ(Text(loading), "LOADING 100%...");
    // Long enough to outlast the full 8 s wait of the remote setting, so a timed stage still
    // running would log its completion again.
    Seconds(10);
    EXPECT_EQ(Logged("CompleteAOA"), 1) << "the second stage never ran";
    EXPECT_EQ(Scene(), "Map1");
}

// While it waits the screen gives one short tip, the saved chapter's in turn.
TEST_F(LoadingTest, TheLoadingScreenShowsATipForTheSavedChapter) {
    PanelLoading* panel = Boot();
    ASSERT_NE(panel, nullptr);
    // With a single tip, the first one would match whatever the chapter; two or more make the
    // check for chapter 1 mean something.
    ASSERT_GE(panel->lstTips.size(), 2u);
    ASSERT_EQ(GameManager::Instance()->Level(), 1);
    EXPECT_EQ(panel->txtTip->text, panel->lstTips.front());
}
