#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/RenderComponent.h"

// The drawn body of a monster: a tall, thin figure in dark rags with grey skin, a mouth of
// teeth and two glowing eyes, standing on its
// object's origin and facing its forward. Its pose follows the last animator trigger: an idle
// sway, a walking or running bob, a lunge forward, a scream with raised arms, a collapse.
class MonsterLook : public engine::RenderComponent {
  public:
    enum class Pose { Idle, Walk, Run, Attack, Scream, Dead };
    // Where the figure is at a moment: offsets in metres, angles in degrees.
    struct Shape {
        Pose pose = Pose::Idle;
        float bob = 0;       // the body's rise above standing
        float lean = 0;      // the upper body's tilt forward
        float lunge = 0;     // the whole figure's reach forward
        float armRaise = 0;  // the arms' swing forward and up from hanging
        float fall = 0;      // 0 standing, 1 lying on its back
    };

    // The figure's parts are measured for this height.
    static constexpr float kDesignHeight = 2.4f;
    float height = kDesignHeight;
    // The rags it wears (body and legs), its bare skin (head and arms), its teeth: in the
    // physically based look rags are matt, skin has a damp sheen and teeth glint in a torch.
    engine::Color bodyColor{0.06f, 0.05f, 0.06f, 1};
    engine::Color skinColor{0.32f, 0.3f, 0.28f, 1};
    engine::Color teethColor{0.78f, 0.74f, 0.62f, 1};
    engine::Color eyeColor{1, 0.12f, 0.05f, 1};

    // Without an animator on the object or above it, the look follows the trigger set here,
    // from the game time it was set.
    void SetTrigger(std::string_view trigger);
    // The animator's last trigger when there is one, else the one set here.
    std::string trigger() const;
    Pose pose() const { return PoseFor(trigger()); }
    // The pose a trigger name asks for, by the words in it ("Attack", "run", "Scream"...).
    static Pose PoseFor(std::string_view trigger);
    // The figure now: the pose of the trigger, so far into it.
    Shape current() const;
    static Shape ShapeOf(Pose pose, float secondsIntoPose);

    void Collect(engine::RenderFrame& frame, const engine::RenderView& view) const override;

    // How long a lunge takes from start to back.
    static constexpr float kLungeSeconds = 0.8f;

  private:
    std::string trigger_;
    float triggerTime_ = 0;
};
