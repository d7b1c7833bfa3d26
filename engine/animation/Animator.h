#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Named parameters driving how an object looks, and the clips its triggers play. There is no
// skeleton: a rig is a hierarchy of child transforms, and a trigger with a clip plays that clip
// on them, cross-faded from the pose they had. A renderer may also pose the object from the
// last trigger and the time since it fired. Triggers are kept in order of firing, so tests can
// read what the game asked for.
class Animator : public Behaviour {
  public:
    // Scales stateTime's progress; 0 holds the pose.
    float speed = 1;

    // A trigger stays set until the next animation step takes it up (or ResetTrigger clears
    // it); the look changes to it at once.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    // A trigger reads as a bool while it is set. Unknown names read as false or 0.
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // The trigger the look follows; empty before the first.
    const std::string& lastTrigger() const { return lastTrigger_; }
    // Seconds of the current look since lastTrigger fired, times speed; advances while enabled.
    float stateTime() const { return stateTime_; }
    // Every trigger fired, oldest first.
    const std::vector<std::string>& triggerHistory() const { return history_; }

    // How long a clip takes to blend in over the pose before it.
    float crossFade = 0.25f;
    // The clip `trigger` plays on the parts under the object. A trigger without a clip leaves
    // the clip playing as it is. Adding the clip of the last trigger starts it at once.
    void AddClip(std::string trigger, std::shared_ptr<const AnimationClip> clip);
    // The clip playing; null before the first.
    const AnimationClip* clip() const { return playing_.get(); }
    // Seconds into the clip playing (wrapped for a loop).
    float clipTime() const { return playing_ ? playing_->Wrap(clipTime_) : 0; }
    // How far the clip playing has blended in: 0 as it starts, 1 once the cross-fade is over.
    float blend() const;
    // Forgets the parts found so far (the rig was rebuilt): the clip playing finds them again.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AnimationSystem;
    void Step(float deltaTime);
    // A rig part the clips move: its pose at rest (what a clip without a curve for it leaves),
    // and its pose when the clip playing started (what the cross-fade starts from).
    struct Part {
        Ref<Transform> transform;
        Vector3 restPosition, fromPosition, targetPosition;
        Quaternion restRotation, fromRotation, targetRotation;
    };
    void Play(std::shared_ptr<const AnimationClip> clip);
    Part* Bind(const std::string& path);
    void Pose();

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using Table = std::unordered_map<std::string, T, Hash, std::equal_to<>>;
    Table<bool> bools_;  // bools and set triggers
    Table<float> floats_;
    Table<int> ints_;
    std::vector<std::string> pendingTriggers_;
    std::string lastTrigger_;
    float stateTime_ = 0;
    std::vector<std::string> history_;
    Table<std::shared_ptr<const AnimationClip>> clips_;
    std::shared_ptr<const AnimationClip> playing_;
    float clipTime_ = 0, fadeTime_ = 0;
    // Parts by path; a node map, so the pointers below stay put.
    std::unordered_map<std::string, Part> parts_;
    // The part each curve of the clip playing moves (null where the path finds none).
    std::vector<Part*> targets_;
};

}  // namespace engine
