/*
 * Turns play-progress moments into analytics events. The public Log methods pick an event name and
 * write their values as text; LogProgress adds the play time and passes the result to the current
 * LogEventManager, which normalises the name and queues the event if analytics is not ready.
 * Nothing is stored here.
 */
#include "game/services/Analytic.h"

#include <cmath>

#include "engine/time/Time.h"

float Analytic::GetTimePlayed() {
    return std::ceil(engine::Time::time() / 60.0f);
}

Analytic::Parameter Analytic::TimePlayed() {
    return Parameter("time_played", GetTimePlayed());
}

std::vector<Analytic::Parameter> Analytic::GetParameters(
    const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<Parameter> out;
    for (const auto& [name, value] : texts) out.emplace_back(name, value);
    return out;
}

// time_played goes last and is a number, while the texts before it stay strings. With no manager
// in the slot the event is dropped, not kept for later.
void Analytic::LogProgress(const char* name, const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<Parameter> parameters = GetParameters(texts);
    parameters.push_back(TimePlayed());
    if (LogEventManager* log = LogEventManager::Ins()) log->LogAnalyticsEvent(name, parameters);
}

void Analytic::LogLevelStart(int level) {
    LogProgress("level_start", {{"level", std::to_string(level)}});
}
void Analytic::LogLevelFinish(int level) {
    LogProgress("level_finish", {{"level", std::to_string(level)}});
}
void Analytic::LogUnlockStage(int level) {
    LogProgress("unlock_stage", {{"level", std::to_string(level)}});
}
void Analytic::LogLevelFail(int level) {
    LogProgress("level_failed", {{"level", std::to_string(level)}});
}
void Analytic::LogLevelFailByBird(int level) {
    LogProgress("failed_by_bird", {{"level", std::to_string(level)}});
}
void Analytic::LogBooster(int level, const std::string& booster) {
    LogProgress("booster", {{"level", std::to_string(level)}, {"type", booster}});
}
void Analytic::LogSkip(int level) {
    LogProgress("skip", {{"level", std::to_string(level)}});
}
