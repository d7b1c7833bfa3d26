#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// The rope the claw hangs from: a chain of bodies (`links`, the machine's `lstRbRope`) jointed
// end to end, its top held at the gantry straight above the claw and its bottom at the claw's
// top, both ends moved with the claw each frame. The chain is a little longer than the span
// between them, so while the links are simulated it bows and swings as the claw starts and
// stops; kinematic, the links are laid straight along the span. Each link's `kStrand` child (a
// unit cylinder) is stretched to the link's length, so the rope is drawn along the chain.
class ClawRope : public TickBehaviour {
  public:
    // Simulated, the chain is this much longer than the span.
    static constexpr float kSlack = 1.04f;
    // The drawn piece under each link.
    static constexpr const char* kStrand = "Metal Strand";

    std::vector<engine::Ref<engine::Rigidbody>> links;
    engine::Ref<engine::Transform> claw;
    // The height of the gantry overhead, in the rope's parent's space.
    float top = 0;
    float diameter = 0.08f;

    // Where the rope is held, in the world: under the gantry above the claw, and the claw.
    engine::Vector3 TopPoint() const;
    engine::Vector3 BottomPoint() const;
    // Each link's length as the span stands.
    float LinkLength() const;
    // Whether the chain is whole: every link jointed to its neighbours and the two ends.
    bool Jointed() const;

    void OnLateUpdate() override;

  protected:
    void OnDisable() override;

  private:
    bool Simulated() const;
    void Joint();
    void Unjoint();
    void Hold(float link);
    void LayStraight(float link);
    void PayOut(float ratio);
    void Stretch(float link);

    // Top, between each pair of links, bottom.
    std::vector<int> joints_;
    float lastLink_ = 0;
};
