/*
 * Keeps the player and gameplay profile holders in state looked up through the current runtime, so
 * the accessors give null before OnInit and again after Shutdown.
 */
#include "game/data/DataManager.h"

#include "engine/runtime/Runtime.h"

DataManager::State* DataManager::Find() {
    return engine::Runtime::HasCurrent() ? engine::Runtime::Current().Find<State>() : nullptr;
}

DataUtility<PlayerProfile>* DataManager::PlayerUtility() {
    State* s = Find();
    return s ? s->playerUtility.get() : nullptr;
}

DataUtility<GamePlayProfile>* DataManager::GamePlayUtility() {
    State* s = Find();
    return s ? s->gamePlayUtility.get() : nullptr;
}

bool DataManager::ProgressSaved() {
    State* s = Find();
    // No state means nothing is waiting to be saved, so this counts as saved, as does a null
    // holder below.
    if (!s) return true;
    return (!s->playerUtility || s->playerUtility->Saved()) &&
           (!s->gamePlayUtility || s->gamePlayUtility->Saved());
}

void DataManager::OnInit() {
    // On a repeated init the old pair is destroyed before the new one is built, so the two never
    // coexist.
    Shutdown();
    // The player holder first: it subscribes first, so it is saved first at each trigger.
    auto player = std::make_unique<DataUtility<PlayerProfile>>("player_data");
    auto gamePlay = std::make_unique<DataUtility<GamePlayProfile>>("gameplay_data");
    State& s = engine::Runtime::Current().Get<State>();
    s.playerUtility = std::move(player);
    s.gamePlayUtility = std::move(gamePlay);
}

void DataManager::Shutdown() {
    if (State* s = Find()) {
        // Released in reverse order of creation; the State itself stays with null holders, and
        // pointers handed out earlier dangle.
        s->gamePlayUtility.reset();
        s->playerUtility.reset();
    }
}
