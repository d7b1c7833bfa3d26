#include "game/data/DataManager.h"

std::unique_ptr<DataUtility<PlayerProfile>> DataManager::playerUtility_;
std::unique_ptr<DataUtility<GamePlayProfile>> DataManager::gamePlayUtility_;

void DataManager::OnInit() {
    Shutdown();
    // The player holder first: it subscribes first, so it is saved first at each trigger.
    playerUtility_ = std::make_unique<DataUtility<PlayerProfile>>("player_data");
    gamePlayUtility_ = std::make_unique<DataUtility<GamePlayProfile>>("gameplay_data");
}

void DataManager::Shutdown() {
    gamePlayUtility_.reset();
    playerUtility_.reset();
}
