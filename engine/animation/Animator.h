#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

// Named parameters driving how an object looks. There is no skeleton: a renderer poses the
// object (a monster's stance, bob, lunge) from the last trigger and the time since it fired.
// Triggers are also kept in order of firing, so tests can read what the game asked for.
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

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AnimationSystem;
    void Step(float deltaTime);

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
};

}  // namespace engine
