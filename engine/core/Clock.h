#pragma once
#include <chrono>

namespace engine {

// Where the frame loop reads the time from: the real clock in the app, a manual one in tests
// and headless runs, so that every run of a scenario sees the same times.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

class ManualClock : public Clock {
  public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0;
};

class RealClock : public Clock {
  public:
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
