/*
 * Steps the registered animators once per animation phase with the frame's delta time. It holds
 * plain pointers and owns none of them: an Animator adds itself in OnEnable and removes itself in
 * OnDisable.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

AnimationSystem::AnimationSystem() {
    Runtime::Current().AddPhaseHook(Phase::Animation, [this] { StepAll(); });
}

AnimationSystem& AnimationSystem::Current() {
    return Runtime::Current().Get<AnimationSystem>();
}

// A second entry for the same animator would advance it twice a frame.
void AnimationSystem::Add(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    std::erase(animators_, animator);
}

void AnimationSystem::StepAll() {
    // Stepping runs no game code, so the list cannot change under the walk.
    float dt = Time::deltaTime();
    for (Animator* a : animators_) a->Step(dt);
}

}  // namespace engine
