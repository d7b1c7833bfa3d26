/*
 * Splits a run's start-up around the loading of the first scene. Begin does the first half
 * directly and leaves the second to a sceneLoaded handler; a flag kept in the runtime records that
 * the second half has begun, and startedAfterFirstScene reports it.
 */
#include "game/startup/GameStartup.h"

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/LinkOpener.h"
#include "game/audio/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/kernel/AppPauseHandler.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/services/APIManager.h"
#include "game/services/RateAppExt.h"
#include "game/services/StaticClass.h"
#include "game/ui/UIManager.h"

namespace {
// Per runtime: a new run starts before its first scene.
struct StartupState {
    bool afterFirstScene = false;
};
bool& AfterFirstScene() {
    return engine::Runtime::Current().Get<StartupState>().afterFirstScene;
}
}  // namespace

void GameStartup::Begin() {
    AfterFirstScene() = false;
    DataManager::OnInit();
    TickUpdateManager::Init();
    UIManager::OnInit();
    APIManager::CreateAdServices();
    auto hook = std::make_shared<int>(0);
    *hook = engine::SceneManager::sceneLoaded().Add([hook](engine::Scene& scene) {
        bool& after = AfterFirstScene();
        // The handler stays subscribed through later loads, so the flag keeps this half to one
        // pass per Begin.
        if (after || scene.name() != kFirstScene) return;
        after = true;
        AudioManager::Init();
        AppPauseHandler::Init();
        APIManager::Init();
        engine::sdk::LinkOpener::Get().SetStoreScheme(StaticClass::kStoreScheme);
        RateAppExt::FirstLoadReview();
    });
    // Asked for last, so the handler above is already in place when the scene loads.
    engine::SceneManager::LoadScene(kFirstScene);
}

void GameStartup::End() {
    DataManager::Shutdown();
}

bool GameStartup::startedAfterFirstScene() {
    // Can be asked at any time: no runtime, or one without this state yet, reads as not started.
    auto* state = engine::Runtime::HasCurrent() ? engine::Runtime::Current().Find<StartupState>() : nullptr;
    return state && state->afterFirstScene;
}
