#pragma once

namespace engine {

// The frame's clocks, owned by the runtime and read through Time.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;
    float maximumDeltaTime = 0.3333333f;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

}  // namespace engine
