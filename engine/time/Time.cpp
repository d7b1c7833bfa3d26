/*
 * Gives game code static access to the clock values of the current runtime; nothing is stored
 * here, so a change of runtime changes the clock that is read.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {
TimeState& T() {
    return Runtime::Current().time();
}
}  // namespace

float Time::deltaTime() {
    // During a fixed step the step length replaces the frame time, so the same movement code works
    // in both updates.
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::time() {
    return T().inFixedStep ? T().fixedTime : T().time;
}
float Time::unscaledTime() {
    return T().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return T().realtimeSinceStartup;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float s) {
    // Keeps the step above zero: 0 becomes 0.0001. With the constant as first argument, std::max
    // turns NaN into it too.
    T().fixedDeltaTime = std::max(0.0001f, s);
}
float Time::fixedTime() {
    return T().fixedTime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which keeps game time from running backwards.
    T().timeScale = std::max(0.0f, scale);
}
int Time::frameCount() {
    return T().frameCount;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}

}  // namespace engine
