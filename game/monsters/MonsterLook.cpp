/*
 * Turns a body description into a moving figure. SetBody stores the body and BuildRig makes its
 * joint transforms and hands the animator one clip per trigger name. ShapeOf holds the motion as
 * formulas of time: MakeClip samples it into joint keys, and current evaluates it directly. The
 * animator then moves the joints, and Collect reads their transforms back, bends the shared rest
 * skins round them into this look's own meshes and hangs the rigid pieces on them. The rig's
 * joints, the body's rest positions and the skins must therefore come from the same body, which is
 * why SetBody replaces them together.
 */
#include "game/monsters/MonsterLook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "game/monsters/MonsterSculpt.h"

namespace {
using engine::Matrix4x4;
using engine::Vector3;
using Channel = engine::AnimationClip::Channel;

// Plain substring search: `lower` must already be in lower case, and a word counts wherever it
// stands, so "smashpaper" matches "smash".
bool Has(const std::string& lower, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return lower.find(w) != std::string::npos; });
}

float Wave(float hz, float t) {
    return std::sin(2 * engine::Mathf::PI * hz * t);
}
float Cosine(float hz, float t) {
    return std::cos(2 * engine::Mathf::PI * hz * t);
}
// The clamp lets a phase be written as (time - start) / duration: it stays 0 before its start and
// 1 after its end.
float Smooth(float t) {
    return engine::Mathf::SmoothStep(0, 1, engine::Mathf::Clamp01(t));
}

// How long a pose's clip runs: loops over one cycle of every wave in it; the attack once.
float ClipLength(MonsterLook::Pose pose) {
    using P = MonsterLook::Pose;
    switch (pose) {
        case P::Idle:
            // Idle's slowest wave is 0.25 Hz, so 4 seconds hold one turn of it and two of the 0.5
            // Hz waves. A wave that does not fit a whole number of times would jump where the loop
            // closes.
            return 4;
        case P::Walk:
            return MonsterLook::kWalkCycle;
        case P::Run:
            return MonsterLook::kRunCycle;
        case P::Attack:
            return MonsterLook::kLungeSeconds;
        case P::Scream:
            return 1;
        case P::Dead:
            return 0.6f;
        case P::Smash:
            return 0.8f;
    }
    return 1;
}

// Samples ShapeOf at even steps and spreads each Shape over the joints, one track per joint and
// channel. What belongs to the build (hunch, second arms) is added here, so ShapeOf stays the same
// for every body.
std::shared_ptr<const engine::AnimationClip> MakeClip(const MonsterBody& body, MonsterLook::Pose pose) {
    using J = MonsterBody::Joint;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = ClipLength(pose);
    clip->loop = pose != MonsterLook::Pose::Attack && pose != MonsterLook::Pose::Dead;
    // The rear back before a lunge is the warning: it must not be lost in a slow blend.
    if (pose == MonsterLook::Pose::Attack) clip->fadeIn = 0.08f;
    // About 30 keys a second, and at least 8 steps. The run's 0.55 s gives 16.5, rounded up to 17
    // steps and so 18 keys, since the loop below includes both ends.
    const int keys = std::max(8, static_cast<int>(std::ceil(clip->length * 30)));
    struct Track {
        J joint;
        Channel channel;
        std::vector<engine::AnimationClip::Key> keys;
    };
    std::vector<Track> tracks = {
        {J::Root, Channel::Position, {}}, {J::Root, Channel::Euler, {}}, {J::Upper, Channel::Euler, {}},
        {J::Head, Channel::Euler, {}},    {J::Jaw, Channel::Euler, {}},  {J::ArmL, Channel::Euler, {}},
        {J::ArmR, Channel::Euler, {}},    {J::LegL, Channel::Euler, {}}, {J::LegR, Channel::Euler, {}},
        {J::ShinL, Channel::Euler, {}},   {J::ShinR, Channel::Euler, {}}};
    // BuildRig makes these two joints under the same condition, so no track points at a path that
    // is not there.
    if (body.fourArms) {
        tracks.push_back({J::ArmL2, Channel::Euler, {}});
        tracks.push_back({J::ArmR2, Channel::Euler, {}});
    }
    for (int k = 0; k <= keys; ++k) {
        const float t = clip->length * static_cast<float>(k) / static_cast<float>(keys);
        // A loop's last key is its first, so it closes without a jump.
        const MonsterLook::Shape s = MonsterLook::ShapeOf(pose, clip->loop && k == keys ? 0 : t);
        // A stooped build leans in no further than a lunge can keep its face up.
        const float lean = std::min(s.lean + body.hunch, 50.0f);
        // Hanging arms and the face keep to the world, not the hunch.
        const float arms = -s.armRaise - body.hunch * 0.8f;
        for (Track& track : tracks) {
            Vector3 v;
            switch (track.joint) {
                case J::Root:
                    v = track.channel == Channel::Position ? Vector3(0, s.bob, s.lunge)
                                                           : Vector3(-90 * s.fall, 0, 0);
                    break;
                case J::Upper:
                    v = {lean, 0, 0};
                    break;
                case J::Head:
                    // The head sits on the leaning upper body and takes back 0.7 of its lean.
                    // Running without a hunch: -8 - 0.7 * 26 = -26.2 against a lean of 26, so the
                    // face stays almost level.
                    v = {s.headTilt - 0.7f * lean, 0, 0};
                    break;
                case J::Jaw:
                    v = {s.jaw, 0, 0};
                    break;
                case J::ArmL:
                    // The two arms take the swing with opposite signs. In a walk at full stride
                    // armSwing is -14, which turns the left arm by +14 while the left leg turns by
                    // -20, so arm and leg of one side move against each other.
                    v = {arms - s.armSwing, 0, -6};
                    break;
                case J::ArmR:
                    v = {arms + s.armSwing, 0, 6};
                    break;
                case J::ArmL2:
                    // The lower pair follows 0.7 of the raise and swings against the upper arm on
                    // its own side.
                    v = {0.7f * arms + s.armSwing, 0, -16};
                    break;
                case J::ArmR2:
                    v = {0.7f * arms - s.armSwing, 0, 16};
                    break;
                case J::LegL:
                    v = {-s.stride, 0, 0};
                    break;
                case J::LegR:
                    v = {s.stride, 0, 0};
                    break;
                case J::ShinL:
                    // One signed value serves both knees: 25 bends the left shin by 25 and leaves
                    // the right straight, -25 does the reverse. The clamp keeps a knee from
                    // bending backwards.
                    v = {std::max(0.0f, s.knee), 0, 0};
                    break;
                case J::ShinR:
                    v = {std::max(0.0f, -s.knee), 0, 0};
                    break;
            }
            track.keys.push_back({t, v});
        }
    }
    for (Track& track : tracks)
        clip->Add(MonsterBody::Path(track.joint), track.channel, std::move(track.keys));
    return clip;
}

// The triggers the monster's animater fires, and the pose each plays.
constexpr std::array<const char*, 6> kTriggers = {"Idle", "Move", "Walk", "Run", "Attack", "SmashPaper"};
}  // namespace

void MonsterLook::Awake() {
    // A look with no animator over it brings its own, to play its clips.
    if (!GetComponentInParent<engine::Animator>()) {
        gameObject()->AddComponent<engine::Animator>();
        ownAnimator_ = true;
    }
    // Must follow the animator's creation, because BuildRig gives its clips to the animator it
    // finds. With no body set yet it just leaves the joint slots empty.
    BuildRig();
}

engine::Animator* MonsterLook::Animator() const {
    return GetComponentInParent<engine::Animator>();
}

// Replaces the figure while it lives. The old skins are dropped before anything is rebuilt, since
// Sculpt returns early as long as sculpt_ is set.
void MonsterLook::SetBody(std::shared_ptr<const MonsterBody> body) {
    body_ = std::move(body);
    sculpt_.reset();
    posed_.clear();
    BuildRig();
    // In a window it is sculpted now, while the chapter loads behind its curtain, not in the
    // middle of a scare; headless, never.
    if (engine::Renderer::Current().backend().draws()) Sculpt();
}

// Does nothing without a body or when already done, so both SetBody and Collect may call it. The
// sculpt is shared by looks with the same body; the meshes in posed_ belong to this look, because
// each figure stands in its own pose. They are pushed in the order of skins(), and Collect pairs
// the two by index.
void MonsterLook::Sculpt() const {
    if (sculpt_ || !body_) return;
    sculpt_ = MonsterSculpt::Of(body_);
    for (const MonsterSculpt::Skin& skin : sculpt_->skins()) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(skin.vertices);
        mesh->SetNormals(skin.normals);
        mesh->SetTriangles(skin.triangles);
        posed_.push_back(std::move(mesh));
    }
}

engine::Transform* MonsterLook::Part(std::string_view path) const {
    return transform()->Find(path);
}

// The name and time are kept in any case, but passed on only to an animator this look made itself.
// Under another animator the call does not change the pose.
void MonsterLook::SetTrigger(std::string_view trigger) {
    trigger_ = std::string(trigger);
    triggerTime_ = engine::Time::time();
    if (ownAnimator_)
        if (engine::Animator* animator = Animator()) animator->SetTrigger(trigger);
}

// The order of the tests is the priority when a name holds several words: "RunAttack" is an
// Attack, because attack words are tried before run words. A name with none of them, the empty one
// included, is Idle.
MonsterLook::Pose MonsterLook::PoseFor(std::string_view trigger) {
    std::string lower(trigger);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (Has(lower, {"die", "dead", "death"})) return Pose::Dead;
    if (Has(lower, {"smash", "pound"})) return Pose::Smash;
    if (Has(lower, {"attack", "lunge", "catch", "kill", "hit", "jump", "grab"})) return Pose::Attack;
    if (Has(lower, {"scream", "roar", "shout", "angry", "rage"})) return Pose::Scream;
    if (Has(lower, {"run", "chase", "hunt"})) return Pose::Run;
    if (Has(lower, {"walk", "move", "moving", "patrol", "follow", "wander"})) return Pose::Walk;
    return Pose::Idle;
}

std::string MonsterLook::trigger() const {
    if (engine::Animator* animator = Animator()) return animator->lastTrigger();
    return trigger_;
}

// Evaluates the formulas, not the joints, so it shows the pose without the blend from the previous
// clip.
MonsterLook::Shape MonsterLook::current() const {
    if (engine::Animator* animator = Animator())
        return ShapeOf(PoseFor(animator->lastTrigger()), animator->stateTime());
    return ShapeOf(PoseFor(trigger_), std::max(0.0f, engine::Time::time() - triggerTime_));
}

// Depends on nothing but its arguments. Fields a pose does not set stay 0, which is the figure
// standing at rest. For looping poses the waves must close over ClipLength, because MakeClip uses
// the shape at 0 for the last key.
MonsterLook::Shape MonsterLook::ShapeOf(Pose pose, float since) {
    Shape s;
    s.pose = pose;
    switch (pose) {
        case Pose::Idle:
            s.bob = 0.015f * Wave(0.5f, since);
            s.lean = 4 + 2 * Wave(0.25f, since);
            s.headTilt = 6 * Wave(0.25f, since);
            s.armSwing = 3 * Wave(0.5f, since);
            // Breathing through the mouth.
            s.jaw = 4 + 3 * Wave(0.25f, since);
            break;
        case Pose::Walk: {
            // An upright, unhurried stride: the legs swing a little, the arms against them.
            const float step = Wave(1 / kWalkCycle, since);
            s.stride = 20 * step;
            // Each knee bends as its leg swings through.
            s.knee = 25 * Cosine(1 / kWalkCycle, since);
            s.armSwing = -14 * step;
            // The absolute value peaks twice a cycle, once for each foot's step.
            s.bob = 0.05f * std::fabs(step);
            s.lean = 8;
            s.armRaise = 8;
            s.headTilt = 4;
            s.jaw = 6;
            break;
        }
        case Pose::Run: {
            // Leaning in, long quick strides, the arms pumping high, the head up on the prey.
            const float step = Wave(1 / kRunCycle, since);
            s.stride = 48 * step;
            s.knee = 85 * Cosine(1 / kRunCycle, since);
            s.armSwing = -40 * step;
            s.bob = 0.12f * std::fabs(step);
            s.lean = 26;
            s.armRaise = 40;
            s.headTilt = -8;
            s.jaw = 14 + 6 * std::fabs(step);
            break;
        }
        case Pose::Attack: {
            // It rears back with the arms up and the head thrown back (the warning), strikes
            // out, holds, and comes back.
            const float windUp = Smooth(since / kWindUpSeconds);
            const float strike = Smooth((since - kWindUpSeconds) / 0.15f);
            const float back = Smooth((since - 0.7f) / (kLungeSeconds - 0.7f));
            const float out = strike * (1 - back);
            s.lunge = 0.9f * out - 0.15f * windUp * (1 - strike);
            s.lean = 4 - 20 * windUp * (1 - strike) + 31 * out;
            s.armRaise = 150 * windUp * (1 - strike) + 90 * out;
            s.headTilt = -15 * windUp * (1 - strike);
            // The jaw drops in the rear back and gapes in the strike.
            s.jaw = 22 * windUp * (1 - strike) + 34 * out;
            break;
        }
        case Pose::Scream:
            s.bob = 0.02f * Wave(6.0f, since);
            s.lean = -12;
            s.armRaise = 150;
            s.headTilt = -20;
            s.jaw = 36;
            break;
        case Pose::Dead:
            // Reaches 1 at 0.6 s, the clip's length, and the clamp in Smooth holds it there
            // however long the monster lies.
            s.fall = Smooth(since / 0.6f);
            break;
        case Pose::Smash: {
            // Both arms up over the head, then down on the paper.
            const float p = std::fmod(std::max(0.0f, since), 0.8f) / 0.8f;
            // The arms rise for the first half and come down within the next 0.15 of the cycle,
            // while `down` grows and then fades over the rest. At 0.4 s up is 1 and armRaise 165;
            // at 0.52 s up is 0, down is 1, armRaise 40 and lean 34.
            const float up = p < 0.5f ? Smooth(p / 0.5f) : 1 - Smooth((p - 0.5f) / 0.15f);
            const float down = p < 0.5f ? 0 : Smooth((p - 0.5f) / 0.15f) * (1 - Smooth((p - 0.65f) / 0.35f));
            s.armRaise = 165 * up + 40 * down;
            s.lean = 4 - 12 * up + 30 * down;
            s.headTilt = 10 * down;
            break;
        }
    }
    return s;
}

std::shared_ptr<const engine::AnimationClip> MonsterLook::ClipOf(const MonsterBody& body, Pose pose) {
    return MakeClip(body, pose);
}

void MonsterLook::BuildRig() {
    // The old rig goes before the new one is made, so two children named "Rig" never stand side by
    // side for a path to find.
    if (engine::GameObject* old = rig_.get()) engine::DestroyImmediate(old);
    joints_.assign(MonsterBody::kJoints, nullptr);
    if (!body_) return;
    engine::GameObject* rig = engine::GameObject::Create("Rig", transform());
    rig_ = rig;
    // Parents must come before their children in the Joint enum, since each joint is created under
    // the transform already stored for its parent.
    for (size_t j = 0; j < MonsterBody::kJoints; ++j) {
        const auto joint = static_cast<MonsterBody::Joint>(j);
        const bool second = joint == MonsterBody::Joint::ArmL2 || joint == MonsterBody::Joint::ArmR2;
        // The slot stays null, so the other joints keep their enum value as index.
        if (second && !body_->fourArms) continue;
        const std::string_view path = MonsterBody::Path(joint);
        const auto parent = MonsterBody::Parent(joint);
        engine::Transform* above =
            joint == MonsterBody::Joint::Root ? rig->transform() : joints_[static_cast<size_t>(parent)].get();
        // The object is named by the last part of its path, which lets the clips find it by that
        // path. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
        engine::Transform* t =
            engine::GameObject::Create(std::string(path.substr(path.rfind('/') + 1)), above)->transform();
        // Rest positions in `at` are measured from the rig's origin, while a transform wants the
        // offset from its parent: a joint at height 1.5 under one at 1.2 gets 0.3.
        t->SetLocalPosition(joint == MonsterBody::Joint::Root
                                ? body_->at[j]
                                : body_->at[j] - body_->at[static_cast<size_t>(parent)]);
        joints_[j] = t;
    }
    if (engine::Animator* animator = Animator()) {
        // The joints the animator knew went with the old rig, so it rebinds once the new ones
        // stand. "Move" and "Walk" both get the walk clip; Scream and Dead have no name in
        // kTriggers and get no clip here.
        animator->Rebind();
        for (const char* trigger : kTriggers) animator->AddClip(trigger, ClipOf(*body_, PoseFor(trigger)));
    }
}

engine::Color MonsterLook::ColorOf(MonsterBody::Paint paint) const {
    switch (paint) {
        case MonsterBody::Paint::Cloth:
            return bodyColor;
        case MonsterBody::Paint::Skin:
            return skinColor;
        case MonsterBody::Paint::Bone:
            return teethColor;
        case MonsterBody::Paint::Eye:
            return eyeColor;
        case MonsterBody::Paint::Mouth:
            break;
    }
    return {0.05f, 0.01f, 0.01f, 1};
}

// Skins the figure on the CPU at each call: joint matrices first, then every vertex as a weighted
// mix of up to three of them, then the rigid pieces. Everything is worked out at the design
// height, and `base` scales and places it last.
void MonsterLook::Collect(engine::RenderFrame& frame, const engine::RenderView&) const {
    if (!body_) return;
    Sculpt();
    // The rig is measured at the design height and scaled whole to `height`, so a taller
    // monster is bigger all over, not a longer stick.
    const float grow = height > 0 ? height / kDesignHeight : 1;
    const Matrix4x4 base =
        engine::RenderFrame::LocalToWorld(*transform()) * Matrix4x4::Scale({grow, grow, grow});
    // Each joint's move from its place at rest to where the clips have it now.
    const engine::Transform* self = transform();
    std::array<Matrix4x4, MonsterBody::kJoints> moved;
    for (size_t j = 0; j < MonsterBody::kJoints; ++j) {
        Matrix4x4 chain = Matrix4x4::identity();
        // Climbs from the joint towards the look, putting each parent on the left. It stops before
        // the look's own transform, which `base` already holds and which would otherwise count
        // twice.
        for (const engine::Transform* t = joints_[j].get(); t && t != self; t = t->parent())
            chain = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * chain;
        // Vertices are stored where they lie at rest, so the joint's rest position is taken off
        // before the chain is applied. In an unposed rig the chain adds up to that same position
        // and the result is the identity.
        moved[j] = chain * Matrix4x4::Translate(-body_->at[j]);
    }
    const auto& skins = sculpt_->skins();
    for (size_t i = 0; i < skins.size(); ++i) {
        const MonsterSculpt::Skin& skin = skins[i];
        std::vector<Vector3> vertices(skin.vertices.size()), normals(skin.vertices.size());
        for (size_t v = 0; v < skin.vertices.size(); ++v) {
            Vector3 p, n;
            for (size_t k = 0; k < 3; ++k) {
                const float w = skin.weights[v][k];
                if (w <= 0) continue;
                const Matrix4x4& m = moved[skin.joints[v][k]];
                p += m.MultiplyPoint3x4(skin.vertices[v]) * w;
                n += m.MultiplyVector(skin.normals[v]) * w;
            }
            vertices[v] = p;
            // A mix of differently turned normals comes out shorter than 1, so its length is
            // restored.
            normals[v] = n.normalized();
        }
        // Triangles were set once in Sculpt and index these vertices, so their count and order
        // must stay those of the skin.
        posed_[i]->SetVertices(std::move(vertices));
        posed_[i]->SetNormals(std::move(normals));
        Dress(frame.AddMesh(posed_[i], base, gameObject()), skin.paint);
    }
    // Pieces follow a single joint without bending: `local` places one in the body at rest, then
    // the joint's move and the figure's placement apply.
    for (const MonsterBody::Piece& piece : body_->pieces)
        Dress(frame.AddMesh(engine::Mesh::Primitive(piece.type),
                            base * moved[static_cast<size_t>(piece.joint)] * piece.local, gameObject()),
              piece.paint);
}

void MonsterLook::Dress(engine::MeshDraw& d, MonsterBody::Paint paint) const {
    // Matt rags, damp skin, wet teeth; glowing eyes are unlit.
    d.color = ColorOf(paint);
    switch (paint) {
        case MonsterBody::Paint::Cloth:
            d.roughness = 0.95f;
            break;
        case MonsterBody::Paint::Skin:
        case MonsterBody::Paint::Mouth:
            d.roughness = 0.42f;
            break;
        case MonsterBody::Paint::Bone:
            d.roughness = 0.18f;
            break;
        case MonsterBody::Paint::Eye:
            d.unlit = true;
            // Copies the colour set at the top, so ColorOf has to be applied before this switch.
            d.emission = d.color;
            d.roughness = 0.18f;
            break;
    }
}
