#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/monsters/MonsterBody.h"

namespace engine {
class Animator;
struct MeshDraw;
}  // namespace engine
class MonsterSculpt;

// The drawn body of a monster: a rig of joints (child transforms under "Rig") posed by the
// clips its animator's triggers play, each blending in over the last, wearing the sculpted
// skins of its body (MonsterBody, which the content gives each monster) bent round the joints,
// and its eyes, teeth and claws. It stands on its object's origin, facing its forward. Idle
// sways and breathes; walking is a slow, upright stride; running leans in with long, quick
// strides, the feet kicking up behind and the arms pumping; an attack rears back with the
// arms up and the jaw dropping before it lunges, so it is seen coming; smashing paper brings
// both arms down from over the head. Without a body it draws nothing.
class MonsterLook : public engine::RenderComponent {
  public:
    enum class Pose { Idle, Walk, Run, Attack, Scream, Dead, Smash };
    // Where the figure is at a moment: offsets in metres, angles in degrees.
    struct Shape {
        Pose pose = Pose::Idle;
        float bob = 0;       // the body's rise above standing
        float lean = 0;      // the upper body's tilt forward
        float lunge = 0;     // the whole figure's reach forward
        float armRaise = 0;  // the arms' swing forward and up from hanging
        float fall = 0;      // 0 standing, 1 lying on its back
        float stride = 0;    // the legs' swing, the left one forward
        float armSwing = 0;  // the arms' swing against each other
        float headTilt = 0;  // the head's nod, down
        float knee = 0;      // the knees' bend: the left one's while positive, the right one's while negative
        float jaw = 0;       // the jaw's drop
    };

    // The figure's parts are measured for this height.
    static constexpr float kDesignHeight = 2.4f;
    float height = kDesignHeight;
    // The rags it wears, its bare skin, its teeth (and claws, quills and horns): in the
    // physically based look rags are matt, skin has a damp sheen and teeth glint in a torch.
    engine::Color bodyColor{0.06f, 0.05f, 0.06f, 1};
    engine::Color skinColor{0.32f, 0.3f, 0.28f, 1};
    engine::Color teethColor{0.78f, 0.74f, 0.62f, 1};
    engine::Color eyeColor{1, 0.12f, 0.05f, 1};

    // Builds the rig of this body (in place of the one there) and gives the animator its clips.
    void SetBody(std::shared_ptr<const MonsterBody> body);
    const MonsterBody* body() const { return body_.get(); }
    // A part of the rig by its path under the object ("Rig/Root/Upper/Head"), or null.
    engine::Transform* Part(std::string_view path) const;
    size_t pieceCount() const { return body_ ? body_->pieces.size() : 0; }

    // Without an animator of its own (on the object or above it when the look was added) the
    // look makes one, and this sets its trigger; with one, the animator's triggers rule and
    // this is kept for `trigger()` alone when that animator goes.
    void SetTrigger(std::string_view trigger);
    // The animator's last trigger when there is one, else the one set here.
    std::string trigger() const;
    Pose pose() const { return PoseFor(trigger()); }
    // The pose a trigger name asks for, by the words in it ("Attack", "run", "Scream"...).
    static Pose PoseFor(std::string_view trigger);
    // The figure now: the pose of the trigger, so far into it.
    Shape current() const;
    static Shape ShapeOf(Pose pose, float secondsIntoPose);
    // The clip a pose plays on a body's rig: keys sampled from ShapeOf over a cycle (a loop)
    // or over the whole move (attack).
    static std::shared_ptr<const engine::AnimationClip> ClipOf(const MonsterBody& body, Pose pose);

    void Collect(engine::RenderFrame& frame, const engine::RenderView& view) const override;

    // How long a lunge takes from start to back, and the rear back before it.
    static constexpr float kLungeSeconds = 1.0f;
    static constexpr float kWindUpSeconds = 0.25f;
    // One stride cycle (both feet) walking and running.
    static constexpr float kWalkCycle = 1.0f;
    static constexpr float kRunCycle = 0.55f;

  protected:
    void Awake() override;

  private:
    void BuildRig();
    void Sculpt() const;
    engine::Animator* Animator() const;
    engine::Color ColorOf(MonsterBody::Paint paint) const;
    void Dress(engine::MeshDraw& draw, MonsterBody::Paint paint) const;

    std::shared_ptr<const MonsterBody> body_;
    engine::Ref<engine::GameObject> rig_;
    std::vector<engine::Ref<engine::Transform>> joints_;
    bool ownAnimator_ = false;
    std::string trigger_;
    float triggerTime_ = 0;
    // The skins posed for the frame being drawn, sculpted the first time it is drawn.
    mutable std::shared_ptr<const MonsterSculpt> sculpt_;
    mutable std::vector<std::shared_ptr<engine::Mesh>> posed_;
};
