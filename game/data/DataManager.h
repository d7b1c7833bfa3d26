#pragma once
#include <memory>

#include "game/data/DataUtility.h"
#include "game/data/GamePlayProfile.h"
#include "game/data/PlayerProfile.h"

using PlayerUtility = DataUtility<PlayerProfile>;
using GamePlayUtility = DataUtility<GamePlayProfile>;

// The two profile holders, made once before the first scene loads. They belong to the current
// runtime: a new runtime has none until its start-up makes them.
class DataManager {
  public:
    static void OnInit();
    // Drops both holders and their save triggers (the end of the run; the runtime also drops
    // them when it goes).
    static void Shutdown();
    static DataUtility<PlayerProfile>* PlayerUtility();
    static DataUtility<GamePlayProfile>* GamePlayUtility();
    // Whether both records are in the store as they are now (true without holders: nothing to
    // save).
    static bool ProgressSaved();

  private:
    struct State {
        // Dropped in the reverse order of their making, the game-play holder first.
        std::unique_ptr<DataUtility<PlayerProfile>> playerUtility;
        std::unique_ptr<DataUtility<GamePlayProfile>> gamePlayUtility;
        ~State() { gamePlayUtility.reset(); }
    };
    [[nodiscard]] static State* Find();
};
