#include "game/minigames/ClawMachine/ClawRope.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace {
using engine::Vector3;

constexpr float kShortest = 0.01f;
}  // namespace

Vector3 ClawRope::TopPoint() const {
    const engine::Transform* parent = transform()->parent();
    const engine::Transform* c = claw.get();
    if (!parent || !c) return transform()->position();
    const Vector3 low = parent->InverseTransformPoint(c->position());
    return parent->TransformPoint({low.x, top, low.z});
}

Vector3 ClawRope::BottomPoint() const {
    const engine::Transform* c = claw.get();
    return c ? c->position() : transform()->position();
}

float ClawRope::LinkLength() const {
    if (links.empty()) return 0;
    const float span = std::max(kShortest, Vector3::Distance(TopPoint(), BottomPoint()));
    return span * (Simulated() ? kSlack : 1.0f) / static_cast<float>(links.size());
}

bool ClawRope::Jointed() const {
    return !links.empty() && joints_.size() == links.size() + 1 &&
           std::all_of(joints_.begin(), joints_.end(), [](int j) { return engine::Physics::HasJoint(j); });
}

bool ClawRope::Simulated() const {
    return std::any_of(links.begin(), links.end(), [](const auto& l) { return l && !l->isKinematic; });
}

void ClawRope::OnLateUpdate() {
    if (links.empty() || !claw) return;
    const float link = LinkLength();
    if (!Simulated())
        LayStraight(link);
    else if (lastLink_ > 0 && std::fabs(link - lastLink_) > kShortest / 10)
        PayOut(link / lastLink_);
    lastLink_ = link;
    // A link that left the world (the machine disabled and enabled again) took its joints.
    if (!Jointed()) Joint();
    Hold(link);
    Stretch(link);
}

void ClawRope::OnDisable() {
    TickBehaviour::OnDisable();
    Unjoint();
}

void ClawRope::Joint() {
    Unjoint();
    const float half = LinkLength() / 2;
    auto add = [&](engine::Rigidbody* a, Vector3 anchorA, engine::Rigidbody* b, Vector3 anchorB) {
        const int id = a ? engine::Physics::AddPointJoint(*a, anchorA, b, anchorB) : 0;
        joints_.push_back(id);
        return id != 0;
    };
    bool whole = add(links.front().get(), {0, half, 0}, nullptr, TopPoint());
    for (size_t i = 1; i < links.size(); ++i)
        whole = add(links[i - 1].get(), {0, -half, 0}, links[i].get(), {0, half, 0}) && whole;
    whole = add(links.back().get(), {0, -half, 0}, nullptr, BottomPoint()) && whole;
    // A link out of the world makes no joint: tried again next frame.
    if (!whole) Unjoint();
}

void ClawRope::Unjoint() {
    for (int j : joints_) engine::Physics::RemoveJoint(j);
    joints_.clear();
}

// The two ends follow the claw; the links' anchors follow the span's length.
void ClawRope::Hold(float link) {
    if (!Jointed()) return;
    const float half = link / 2;
    engine::Physics::SetJointAnchors(joints_.front(), {0, half, 0}, TopPoint());
    for (size_t i = 1; i < links.size(); ++i)
        engine::Physics::SetJointAnchors(joints_[i], {0, -half, 0}, {0, half, 0});
    engine::Physics::SetJointAnchors(joints_.back(), {0, -half, 0}, BottomPoint());
}

void ClawRope::LayStraight(float link) {
    const Vector3 from = TopPoint(), down = (BottomPoint() - from).normalized();
    for (size_t i = 0; i < links.size(); ++i) {
        engine::Transform* t = links[i] ? links[i]->transform() : nullptr;
        if (!t) continue;
        t->SetPosition(from + down * (link * (static_cast<float>(i) + 0.5f)));
        t->SetRotation(engine::Quaternion::identity());
    }
}

// The rope paid out or wound in: the links spread or close along the chain from the gantry as
// it comes off the drum, where the joints alone would tear the chain apart for a moment.
void ClawRope::PayOut(float ratio) {
    const Vector3 from = TopPoint();
    for (const auto& l : links)
        if (engine::Transform* t = l ? l->transform() : nullptr)
            t->SetPosition(from + (t->position() - from) * ratio);
}

void ClawRope::Stretch(float link) {
    for (const auto& l : links) {
        engine::Transform* strand = l ? l->transform()->Find(kStrand) : nullptr;
        if (strand) strand->SetLocalScale({diameter, link / 2, diameter});
    }
}
