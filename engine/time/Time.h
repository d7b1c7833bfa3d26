#pragma once

namespace engine {

// Read access to the current frame's clocks.
class Time {
  public:
    // Scaled: the frame's real time clamped to maximumDeltaTime, times timeScale. Inside a
    // fixed step it is fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    // 0 pauses game time, physics and scaled waits; negative values are treated as 0.
    static void SetTimeScale(float scale);
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
