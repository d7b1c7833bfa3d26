#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween whose start and whose value at each eased progress are given as functions: jumps,
// shakes and timers are built on it.
class CustomTween final : public Tween {
  public:
    CustomTween(float duration, std::function<void()> begin, std::function<void(float)> apply)
        : Tween(duration), begin_(std::move(begin)), apply_(std::move(apply)) {}

  protected:
    void Begin() override {
        if (begin_) begin_();
    }
    void Apply(float eased) override {
        if (apply_) apply_(eased);
    }
    void Release() override {
        Tween::Release();
        begin_ = nullptr;
        apply_ = nullptr;
    }

  private:
    std::function<void()> begin_;
    std::function<void(float)> apply_;
};

}  // namespace engine
