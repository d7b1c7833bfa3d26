#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"

namespace engine {
namespace {
template <class Map, class T>
T Read(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

void Animator::SetTrigger(std::string_view name) {
    std::string key(name);
    history_.push_back(key);
    lastTrigger_ = key;
    stateTime_ = 0;
    bools_[key] = true;
    if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), key) == pendingTriggers_.end())
        pendingTriggers_.push_back(std::move(key));
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(pendingTriggers_, name);
    if (auto it = bools_.find(name); it != bools_.end()) it->second = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    ints_[std::string(name)] = value;
}
bool Animator::GetBool(std::string_view name) const {
    return Read(bools_, name, false);
}
float Animator::GetFloat(std::string_view name) const {
    return Read(floats_, name, 0.0f);
}
int Animator::GetInteger(std::string_view name) const {
    return Read(ints_, name, 0);
}

void Animator::Step(float deltaTime) {
    for (auto& name : pendingTriggers_) bools_[name] = false;
    pendingTriggers_.clear();
    stateTime_ += deltaTime * speed;
}

void Animator::OnEnable() {
    AnimationSystem::Current().Add(this);
}
void Animator::OnDisable() {
    AnimationSystem::Current().Remove(this);
}

}  // namespace engine
