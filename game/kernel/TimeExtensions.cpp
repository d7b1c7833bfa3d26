/*
 * Forwards the time scale to engine::Time and keeps no copy.
 */
#include "game/kernel/TimeExtensions.h"

#include "engine/time/Time.h"

void TimeExtensions::SetTimeScale(float timeScale) {
    engine::Time::SetTimeScale(timeScale);
}
float TimeExtensions::GetTimeScale() {
    return engine::Time::timeScale();
}
