#pragma once

// The game's time scale: 0 pauses game time (pause screen, hint panel), 1 is normal.
class TimeExtensions {
  public:
    static void SetTimeScale(float timeScale);
    static float GetTimeScale();
};
