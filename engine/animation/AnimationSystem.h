#pragma once
#include <vector>

namespace engine {

class Animator;

// The runtime's animators (a runtime module): at the frame's animation phase each enabled
// animator takes up its triggers and moves its look on by the frame's game time, so a paused
// game (time scale 0) holds every pose.
class AnimationSystem {
  public:
    AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    static AnimationSystem& Current();

    void Add(Animator* animator);
    void Remove(Animator* animator);

  private:
    void StepAll();
    std::vector<Animator*> animators_;
};

}  // namespace engine
