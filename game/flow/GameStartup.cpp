/*
 * Boots the game in two stages. Begin sets up what must exist before any scene, then loads the
 * first scene; the hook on scene loading starts the remaining services once that scene is in. End
 * shuts the data down.
 */
#include "game/flow/GameStartup.h"

#include <memory>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/LinkOpener.h"
#include "game/audio/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/kernel/AppPauseHandler.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/services/APIManager.h"
#include "game/services/StaticClass.h"
#include "game/ui/RateAppExt.h"
#include "game/ui/UIManager.h"

namespace {
bool afterFirstScene = false;
}

void GameStartup::Begin() {
    afterFirstScene = false;
    DataManager::OnInit();
    TickUpdateManager::Init();
    UIManager::Reset();
    UIManager::OnInit();
    APIManager::CreateAdServices();
    auto hook = std::make_shared<int>(0);
    *hook = engine::SceneManager::sceneLoaded().Add([hook](engine::Scene& scene) {
        // The flag limits the second stage to one run per Begin, even if the first scene is loaded
        // again later.
        if (afterFirstScene || scene.name() != kFirstScene) return;
        afterFirstScene = true;
        AudioManager::Init();
        AppPauseHandler::Init();
        APIManager::Init();
        engine::sdk::LinkOpener::Get().SetStoreScheme(StaticClass::kStoreScheme);
        RateAppExt::FirstLoadReview();
    });
    // Comes last, because the hook must be registered before the scene it waits for is loaded.
    engine::SceneManager::LoadScene(kFirstScene);
}

void GameStartup::End() {
    DataManager::Shutdown();
}

bool GameStartup::startedAfterFirstScene() {
    return afterFirstScene;
}
