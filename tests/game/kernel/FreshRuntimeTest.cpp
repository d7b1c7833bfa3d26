// A new runtime is a new game: every piece of run state (registries, panels, sounds, save
// holders, singletons, services) belongs to one runtime, so the next starts from nothing.
#include <gtest/gtest.h>

#include <vector>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/audio/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/kernel/AppPauseHandler.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/services/AdManager.h"
#include "game/services/LogEventManager.h"
#include "game/services/RemoteConfigController.h"
#include "game/startup/GameStartup.h"
#include "game/ui/PanelConfig.h"
#include "game/ui/PanelSetting.h"
#include "game/ui/UIManager.h"

namespace {

// What a run that has just begun holds: nothing at all.
void ExpectNothingOfAnyRun() {
    EXPECT_FALSE(engine::SceneManager::IsRegistered(GameStartup::kFirstScene));
    EXPECT_FALSE(engine::Templates::IsRegistered("Player"));
    EXPECT_EQ(engine::Resources::Load<PanelConfig>("PanelConfig"), nullptr);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 0);
    EXPECT_EQ(UIManager::Panels(), nullptr);
    EXPECT_EQ(UIManager::Root(), nullptr);
    EXPECT_FALSE(AudioManager::isInit());
    EXPECT_TRUE(AudioManager::SoundSources().empty());
    EXPECT_FALSE(GameManager::isInitialized());
    EXPECT_FALSE(GameController::isInitialized());
    EXPECT_EQ(AdManager::Ins(), nullptr);
    EXPECT_EQ(LogEventManager::Ins(), nullptr);
    EXPECT_EQ(RemoteConfigController::Instance(), nullptr);
    EXPECT_EQ(DataManager::PlayerUtility(), nullptr);
    EXPECT_EQ(TickUpdateManager::instance(), nullptr);
    EXPECT_EQ(AppPauseHandler::FindPauseChanged(), nullptr);
    EXPECT_FALSE(GameStartup::startedAfterFirstScene());
    EXPECT_EQ(engine::LayerMask::NameToLayer("Player"), -1);
}

// The first draws of both generators, which a fresh runtime starts over.
std::vector<int> FirstDraws() {
    return {engine::Random::Range(0, 1 << 30), engine::Random::Range(0, 1 << 30),
            CalculationExtensions::RangeNumber(0, 1 << 30), CalculationExtensions::RangeNumber(0, 1 << 30)};
}

// Starts the game in `rt` and leaves a trace of every kind: a panel open, a sound playing, the
// first chapter loaded, the singletons and services found, a changed save.
struct Trace {
    PanelSetting* panel = nullptr;
    GameManager* manager = nullptr;
    AdManager* ads = nullptr;
};
Trace PlayARun(engine::Runtime& rt) {
    content::RegisterAll();
    GameStartup::Begin();
    for (int i = 0; i < 60 * 3 && !GameController::isInitialized(); ++i) rt.Step();
    Trace trace;
    trace.manager = GameManager::Instance();
    trace.ads = AdManager::Ins();
    EXPECT_TRUE(trace.manager && trace.ads && GameStartup::startedAfterFirstScene());
    trace.panel = UIManager::ShowPanel<PanelSetting>(0);
    EXPECT_NE(AudioManager::PlaySoundOne("ClickButton"), nullptr);
    DataManager::GamePlayUtility()->Profile.Level = 3;
    engine::SceneManager::LoadScene("Map1");
    rt.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Map1");
    return trace;
}

void ExpectTheTrace(const Trace& trace) {
    EXPECT_EQ(UIManager::Panel<PanelSetting>(), trace.panel);
    EXPECT_TRUE(trace.panel->gameObject()->activeSelf());
    EXPECT_TRUE(AudioManager::GetSoundIsPlaying("ClickButton"));
    EXPECT_EQ(GameManager::Instance(), trace.manager);
    EXPECT_EQ(AdManager::Ins(), trace.ads);
    EXPECT_EQ(DataManager::GamePlayUtility()->Profile.Level, 3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Map1");
}

class FreshRuntimeTest : public ::testing::Test {
  protected:
    FreshRuntimeTest() {
        engine::Log::SetEcho(false);
        engine::Preferences::Close();  // an in-memory store, shared by the runs like a device
    }
    ~FreshRuntimeTest() override { engine::Preferences::Close(); }
};

TEST_F(FreshRuntimeTest, TwoRuntimesOneAfterTheOtherEachStartFromNothing) {
    std::vector<int> draws;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        engine::Runtime rt;
        ExpectNothingOfAnyRun();
        if (run == 0) draws = FirstDraws();
        if (run == 1) {
            EXPECT_EQ(FirstDraws(), draws) << "each run draws from a fresh generator";
        }
        ExpectTheTrace(PlayARun(rt));
    }
}

TEST_F(FreshRuntimeTest, TwoRuntimesInTurnNeverSeeEachOthersState) {
    engine::Runtime first;
    const Trace firstTrace = PlayARun(first);
    {
        engine::Runtime second;
        ExpectNothingOfAnyRun();
        const Trace secondTrace = PlayARun(second);
        ExpectTheTrace(secondTrace);
        EXPECT_NE(secondTrace.panel, firstTrace.panel);
        EXPECT_NE(secondTrace.manager, firstTrace.manager);
        UIManager::HidePanel<PanelSetting>();
        AudioManager::StopAll();
    }
    // The first run carries on where it was: the second's hiding and stopping did not reach it.
    ExpectTheTrace(firstTrace);
    first.Step();
    EXPECT_EQ(GameManager::Instance(), firstTrace.manager);
}

}  // namespace
