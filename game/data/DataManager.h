#pragma once
#include <memory>

#include "game/data/DataUtility.h"
#include "game/data/GamePlayProfile.h"
#include "game/data/PlayerProfile.h"

using PlayerUtility = DataUtility<PlayerProfile>;
using GamePlayUtility = DataUtility<GamePlayProfile>;

// The two profile holders, made once before the first scene loads.
class DataManager {
  public:
    static void OnInit();
    // Drops both holders (end of the run, or between tests) and their save triggers.
    static void Shutdown();
    static DataUtility<PlayerProfile>* PlayerUtility() { return playerUtility_.get(); }
    static DataUtility<GamePlayProfile>* GamePlayUtility() { return gamePlayUtility_.get(); }

  private:
    static std::unique_ptr<DataUtility<PlayerProfile>> playerUtility_;
    static std::unique_ptr<DataUtility<GamePlayProfile>> gamePlayUtility_;
};
