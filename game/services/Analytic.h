#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/services/LogEventManager.h"

// The play-progress events, each with "level" (and "type" for the booster) and "time_played".
class Analytic {
  public:
    using Parameter = LogEventManager::Parameter;

    static void LogLevelStart(int level);
    static void LogLevelFinish(int level);
    static void LogUnlockStage(int level);
    static void LogLevelFail(int level);
    static void LogLevelFailByBird(int level);
    static void LogBooster(int level, const std::string& booster);
    static void LogSkip(int level);

    // Game time since start in whole minutes, rounded up: 1 for anything in (0, 60] s.
    static float GetTimePlayed();
    static Parameter TimePlayed();
    static std::vector<Parameter> GetParameters(
        const std::vector<std::pair<std::string, std::string>>& texts);

  private:
    static void LogProgress(const char* name, const std::vector<std::pair<std::string, std::string>>& texts);
};
