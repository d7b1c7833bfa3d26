/*
 * Switches clips when triggers fire and writes the blended pose to the rig's child transforms.
 * SetTrigger starts the clip at once through Play, while Step later clears the trigger, advances
 * the clocks and calls Pose. Play and Pose share parts_, which remembers each part's rest and
 * starting poses, and targets_, which runs parallel to the playing clip's curves.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// Looks up without inserting, so reading an unknown name leaves the table as it was.
template <class Map, class T>
T Read(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

// Firing the same trigger again restarts its clip and resets stateTime, but it is queued only once
// for clearing. Triggers share bools_ with SetBool, so a bool of the same name is overwritten and
// turns false at the next step.
void Animator::SetTrigger(std::string_view name) {
    std::string key(name);
    history_.push_back(key);
    lastTrigger_ = key;
    stateTime_ = 0;
    bools_[key] = true;
    if (auto it = clips_.find(key); it != clips_.end() && it->second) Play(it->second);
    if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), key) == pendingTriggers_.end())
        pendingTriggers_.push_back(std::move(key));
}

// Takes back only the flag: the history, the last trigger and a clip already started stay as they
// are.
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

// All three clocks scale with speed, so a speed of 0 also freezes a cross-fade halfway.
void Animator::Step(float deltaTime) {
    for (auto& name : pendingTriggers_) bools_[name] = false;
    pendingTriggers_.clear();
    stateTime_ += deltaTime * speed;
    clipTime_ += deltaTime * speed;
    fadeTime_ += deltaTime * speed;
    Pose();
}

void Animator::AddClip(std::string trigger, std::shared_ptr<const AnimationClip> clip) {
    // Compared before the move below empties the trigger string.
    const bool current = trigger == lastTrigger_;
    clips_[std::move(trigger)] = clip;
    if (current && clip && !playing_) {
        Play(clip);
        // Nothing played before it: no pose to blend from.
        fadeTime_ = std::max(crossFade, clip->fadeIn);
        Pose();
    }
}

// With a fade of 0.25, 0.1 seconds in gives 0.4. A fadeIn of 0 gives 1 from the start, without a
// division by zero.
float Animator::blend() const {
    if (!playing_) return 0;
    const float fade = playing_->fadeIn >= 0 ? playing_->fadeIn : crossFade;
    return fade > 0 ? Mathf::Clamp01(fadeTime_ / fade) : 1;
}

// The targets point into parts_, so both are cleared together. Binding again reads the rest poses
// from the transforms as they stand, so the rebuilt rig should be at rest when this is called.
void Animator::Rebind() {
    parts_.clear();
    targets_.clear();
    if (!playing_) return;
    for (const AnimationClip::Curve& curve : playing_->curves) targets_.push_back(Bind(curve.path));
}

// The rest pose is taken the first time a path is found and kept across clips. A path that finds
// nothing leaves an empty entry, so it is not searched for again until Rebind.
Animator::Part* Animator::Bind(const std::string& path) {
    if (auto it = parts_.find(path); it != parts_.end()) return it->second.transform ? &it->second : nullptr;
    Transform* t = transform()->Find(path);
    Part& part = parts_[path];
    if (!t) return nullptr;
    part.transform = t;
    part.restPosition = part.fromPosition = part.targetPosition = t->localPosition();
    part.restRotation = part.fromRotation = part.targetRotation = t->localRotation();
    return &part;
}

void Animator::Play(std::shared_ptr<const AnimationClip> clip) {
    // The cross-fade starts from wherever the parts are now, mid-blend or not.
    for (auto& [path, part] : parts_)
        if (Transform* t = part.transform.get()) {
            part.fromPosition = t->localPosition();
            part.fromRotation = t->localRotation();
        }
    playing_ = std::move(clip);
    clipTime_ = fadeTime_ = 0;
    targets_.clear();
    if (!playing_) return;
    // A null is pushed for a path not found, which keeps index i of the targets matched to curve
    // i.
    for (const AnimationClip::Curve& curve : playing_->curves) targets_.push_back(Bind(curve.path));
}

// Targets are set to rest first, then overwritten by the curves. A position curve and an Euler
// curve on the same path share one Part, each setting its own half, so a part with only a rotation
// curve keeps its rest position.
void Animator::Pose() {
    if (!playing_) return;
    // Parts the clip has no curve for go back to rest.
    for (auto& [path, part] : parts_) {
        part.targetPosition = part.restPosition;
        part.targetRotation = part.restRotation;
    }
    const float t = playing_->Wrap(clipTime_);
    for (size_t i = 0; i < targets_.size(); ++i) {
        Part* part = targets_[i];
        if (!part) continue;
        const AnimationClip::Curve& curve = playing_->curves[i];
        const Vector3 v = AnimationClip::Evaluate(curve, t);
        if (curve.channel == AnimationClip::Channel::Position)
            part->targetPosition = v;
        else
            part->targetRotation = Quaternion::Euler(v);
    }
    // Blending runs from the pose saved by Play to a target that keeps moving with the clip; at
    // weight 1 the saved pose no longer counts.
    const float w = blend();
    for (auto& [path, part] : parts_)
        if (Transform* tr = part.transform.get()) {
            tr->SetLocalPosition(Vector3::Lerp(part.fromPosition, part.targetPosition, w));
            tr->SetLocalRotation(Quaternion::Slerp(part.fromRotation, part.targetRotation, w));
        }
}

// While disabled, the clocks stand still and fired triggers stay set until the first step after
// enabling.
void Animator::OnEnable() {
    AnimationSystem::Current().Add(this);
}
void Animator::OnDisable() {
    AnimationSystem::Current().Remove(this);
}

}  // namespace engine
