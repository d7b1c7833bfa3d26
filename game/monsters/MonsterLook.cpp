#include "game/monsters/MonsterLook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"

namespace {
using engine::Matrix4x4;
using engine::PrimitiveType;
using engine::Vector3;
using Channel = engine::AnimationClip::Channel;

bool Has(const std::string& lower, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return lower.find(w) != std::string::npos; });
}

Matrix4x4 At(Vector3 at, Vector3 euler, Vector3 size) {
    return Matrix4x4::TRS(at, engine::Quaternion::Euler(euler), size);
}

float Wave(float hz, float t) {
    return std::sin(2 * engine::Mathf::PI * hz * t);
}
float Cosine(float hz, float t) {
    return std::cos(2 * engine::Mathf::PI * hz * t);
}
float Smooth(float t) {
    return engine::Mathf::SmoothStep(0, 1, engine::Mathf::Clamp01(t));
}

// A build's proportions at the design height (metres) and its standing hunch (degrees).
struct Plan {
    float hip, torso, width, shoulder, arm, neck, hunch;
    bool fourArms;
};
Plan PlanOf(MonsterLook::Build build) {
    switch (build) {
        case MonsterLook::Build::Quillon:
            return {0.7f, 0.95f, 1.4f, 0.42f, 1.25f, 0.15f, 40, false};
        case MonsterLook::Build::Ferrow:
            return {1.1f, 0.75f, 0.8f, 0.26f, 1.05f, 0.42f, 6, true};
        case MonsterLook::Build::Vesper:
        case MonsterLook::Build::None:
            break;
    }
    return {1.008f, 0.864f, 1, 0.27f, 0.96f, 0.19f, 0, false};
}

// How long a pose's clip runs: loops over one cycle of every wave in it; the attack once.
float ClipLength(MonsterLook::Pose pose) {
    using P = MonsterLook::Pose;
    switch (pose) {
        case P::Idle:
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

std::shared_ptr<const engine::AnimationClip> MakeClip(MonsterLook::Build build, MonsterLook::Pose pose) {
    const Plan plan = PlanOf(build);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = ClipLength(pose);
    clip->loop = pose != MonsterLook::Pose::Attack && pose != MonsterLook::Pose::Dead;
    // The rear back before a lunge is the warning: it must not be lost in a slow blend.
    if (pose == MonsterLook::Pose::Attack) clip->fadeIn = 0.08f;
    const int keys = std::max(8, static_cast<int>(std::ceil(clip->length * 30)));
    std::vector<std::pair<std::string, Channel>> paths = {
        {"Rig/Root", Channel::Position},         {"Rig/Root", Channel::Euler},
        {"Rig/Root/Upper", Channel::Euler},      {"Rig/Root/Upper/Head", Channel::Euler},
        {"Rig/Root/Upper/ArmL", Channel::Euler}, {"Rig/Root/Upper/ArmR", Channel::Euler},
        {"Rig/Root/LegL", Channel::Euler},       {"Rig/Root/LegR", Channel::Euler},
        {"Rig/Root/LegL/Shin", Channel::Euler},  {"Rig/Root/LegR/Shin", Channel::Euler}};
    if (plan.fourArms) {
        paths.push_back({"Rig/Root/Upper/ArmL2", Channel::Euler});
        paths.push_back({"Rig/Root/Upper/ArmR2", Channel::Euler});
    }
    std::vector<std::vector<engine::AnimationClip::Key>> curves(paths.size());
    for (int k = 0; k <= keys; ++k) {
        const float t = clip->length * static_cast<float>(k) / static_cast<float>(keys);
        // A loop's last key is its first, so it closes without a jump.
        const MonsterLook::Shape s = MonsterLook::ShapeOf(pose, clip->loop && k == keys ? 0 : t);
        // A hunched build leans in no further than a lunge can keep its face up.
        const float lean = std::min(s.lean + plan.hunch, 50.0f);
        // Hanging arms and the face keep to the world, not the hunch.
        const float arms = -s.armRaise - plan.hunch * 0.8f;
        const Vector3 values[] = {{0, s.bob, s.lunge},
                                  {-90 * s.fall, 0, 0},
                                  {lean, 0, 0},
                                  {s.headTilt - 0.7f * lean, 0, 0},
                                  {arms - s.armSwing, 0, -6},
                                  {arms + s.armSwing, 0, 6},
                                  {-s.stride, 0, 0},
                                  {s.stride, 0, 0},
                                  {std::max(0.0f, s.knee), 0, 0},
                                  {std::max(0.0f, -s.knee), 0, 0},
                                  {0.7f * arms + s.armSwing, 0, -16},
                                  {0.7f * arms - s.armSwing, 0, 16}};
        for (size_t c = 0; c < paths.size(); ++c) curves[c].push_back({t, values[c]});
    }
    for (size_t c = 0; c < paths.size(); ++c)
        clip->Add(paths[c].first, paths[c].second, std::move(curves[c]));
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
    BuildRig();
}

engine::Animator* MonsterLook::Animator() const {
    return GetComponentInParent<engine::Animator>();
}

void MonsterLook::SetBuild(Build build) {
    build_ = build;
    BuildRig();
}

engine::Transform* MonsterLook::Part(std::string_view path) const {
    return transform()->Find(path);
}

void MonsterLook::SetTrigger(std::string_view trigger) {
    trigger_ = std::string(trigger);
    triggerTime_ = engine::Time::time();
    if (ownAnimator_)
        if (engine::Animator* animator = Animator()) animator->SetTrigger(trigger);
}

MonsterLook::Pose MonsterLook::PoseFor(std::string_view trigger) {
    std::string lower(trigger);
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

MonsterLook::Shape MonsterLook::current() const {
    if (engine::Animator* animator = Animator())
        return ShapeOf(PoseFor(animator->lastTrigger()), animator->stateTime());
    return ShapeOf(PoseFor(trigger_), std::max(0.0f, engine::Time::time() - triggerTime_));
}

MonsterLook::Shape MonsterLook::ShapeOf(Pose pose, float since) {
    Shape s;
    s.pose = pose;
    switch (pose) {
        case Pose::Idle:
            s.bob = 0.015f * Wave(0.5f, since);
            s.lean = 4 + 2 * Wave(0.25f, since);
            s.headTilt = 6 * Wave(0.25f, since);
            s.armSwing = 3 * Wave(0.5f, since);
            break;
        case Pose::Walk: {
            // An upright, unhurried stride: the legs swing a little, the arms against them.
            const float step = Wave(1 / kWalkCycle, since);
            s.stride = 20 * step;
            // Each knee bends as its leg swings through.
            s.knee = 25 * Cosine(1 / kWalkCycle, since);
            s.armSwing = -14 * step;
            s.bob = 0.05f * std::fabs(step);
            s.lean = 8;
            s.armRaise = 8;
            s.headTilt = 4;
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
            break;
        }
        case Pose::Scream:
            s.bob = 0.02f * Wave(6.0f, since);
            s.lean = -12;
            s.armRaise = 150;
            s.headTilt = -20;
            break;
        case Pose::Dead:
            s.fall = Smooth(since / 0.6f);
            break;
        case Pose::Smash: {
            // Both arms up over the head, then down on the paper.
            const float p = std::fmod(std::max(0.0f, since), 0.8f) / 0.8f;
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

std::shared_ptr<const engine::AnimationClip> MonsterLook::ClipOf(Build build, Pose pose) {
    constexpr size_t kBuilds = 4, kPoses = 7;
    static const auto table = [] {
        // Clips never change, so one set serves every run of the process.
        std::array<std::array<std::shared_ptr<const engine::AnimationClip>, kPoses>, kBuilds> t;
        for (size_t b = 0; b < kBuilds; ++b)
            for (size_t p = 0; p < kPoses; ++p)
                t[b][p] = MakeClip(static_cast<Build>(b), static_cast<Pose>(p));
        return t;
    }();
    return table[static_cast<size_t>(build)][static_cast<size_t>(pose)];
}

void MonsterLook::BuildRig() {
    if (engine::GameObject* old = rig_.get()) engine::DestroyImmediate(old);
    pieces_.clear();
    const Plan plan = PlanOf(build_);
    engine::GameObject* rig = engine::GameObject::Create("Rig", transform());
    rig_ = rig;
    auto bone = [](engine::Transform* parent, const char* name, Vector3 at) {
        engine::Transform* t = engine::GameObject::Create(name, parent)->transform();
        t->SetLocalPosition(at);
        return t;
    };
    engine::Transform* root = bone(rig->transform(), "Root", {});
    engine::Transform* upper = bone(root, "Upper", {0, plan.hip, 0});
    const float headUp = build_ == Build::Ferrow ? plan.torso + plan.neck + 0.12f : plan.torso + plan.neck;
    engine::Transform* head = bone(upper, "Head", {0, headUp, build_ == Build::Quillon ? 0.12f : 0.03f});
    auto add = [&](engine::Transform* b, PrimitiveType type, Matrix4x4 local, Paint paint) {
        pieces_.push_back({b, type, local, paint});
    };
    // Body and legs.
    add(upper, PrimitiveType::Capsule,
        At({0, plan.torso * 0.5f, 0}, {}, {0.42f * plan.width, plan.torso * 0.5f, 0.26f * plan.width}),
        Paint::Body);
    for (float side : {-1.0f, 1.0f}) {
        const float legWidth = 0.13f * plan.width;
        engine::Transform* leg =
            bone(root, side < 0 ? "LegL" : "LegR", {0.11f * plan.width * side, plan.hip, 0});
        // Thigh and shin, the knee between.
        const float half = plan.hip * 0.5f;
        add(leg, PrimitiveType::Capsule, At({0, -half * 0.5f, 0}, {}, {legWidth, half * 0.55f, legWidth}),
            Paint::Body);
        engine::Transform* shin = bone(leg, "Shin", {0, -half, 0});
        add(shin, PrimitiveType::Capsule,
            At({0, -half * 0.5f, 0}, {}, {legWidth * 0.85f, half * 0.55f, legWidth * 0.85f}), Paint::Body);
    }
    // Arms, each ending in claws.
    auto arm = [&](const char* name, float side, float y, float length, float thickness) {
        engine::Transform* a = bone(upper, name, {plan.shoulder * side, y, 0});
        add(a, PrimitiveType::Capsule, At({0, -length * 0.5f, 0}, {}, {thickness, length * 0.5f, thickness}),
            Paint::Skin);
        for (int c = -1; c <= 1; ++c)
            add(a, PrimitiveType::Cube,
                At({0.025f * static_cast<float>(c), -length - 0.05f, 0.03f},
                   {-15, 0, 8.0f * static_cast<float>(c)}, {0.015f, 0.14f, 0.015f}),
                Paint::Teeth);
        return a;
    };
    const char* arms[] = {"ArmL", "ArmR"};
    for (float side : {-1.0f, 1.0f}) {
        engine::Transform* a = arm(arms[side > 0], side, plan.torso * 0.92f, plan.arm, 0.09f * plan.width);
        if (build_ == Build::Vesper) {
            // Rags trailing from the arm like ragged wings.
            const float lengths[] = {0.9f, 0.72f, 0.5f};
            for (int i = 0; i < 3; ++i) {
                const float len = plan.arm * lengths[i];
                add(a, PrimitiveType::Cube,
                    At({0.02f * side, -len * 0.5f, -0.07f - 0.08f * static_cast<float>(i)}, {},
                       {0.02f, len, 0.09f}),
                    Paint::Body);
            }
        }
        if (plan.fourArms)
            arm(side < 0 ? "ArmL2" : "ArmR2", side * 0.85f, plan.torso * 0.55f, plan.arm * 0.8f, 0.06f);
    }
    // The head: skull, mouth and teeth, eyes; and what sets each apart.
    switch (build_) {
        case Build::Quillon:
            add(head, PrimitiveType::Sphere, At({}, {}, {0.42f, 0.36f, 0.44f}), Paint::Skin);
            add(head, PrimitiveType::Sphere, At({0, -0.08f, 0.19f}, {}, {0.26f, 0.08f, 0.06f}), Paint::Mouth);
            for (int i = 0; i < 8; ++i)
                add(head, PrimitiveType::Cube,
                    At({(static_cast<float>(i) - 3.5f) * 0.03f, -0.06f, 0.21f}, {}, {0.014f, 0.04f, 0.014f}),
                    Paint::Teeth);
            for (float side : {-1.0f, 1.0f}) {
                add(head, PrimitiveType::Sphere, At({0.07f * side, 0.06f, 0.19f}, {}, {0.05f, 0.035f, 0.03f}),
                    Paint::Eye);
                add(head, PrimitiveType::Sphere, At({0.15f * side, 0.09f, 0.15f}, {}, {0.04f, 0.03f, 0.03f}),
                    Paint::Eye);
            }
            // A fan of quills down the back, standing up and out.
            for (int i = 0; i < 9; ++i) {
                const float along = static_cast<float>(i) / 8;
                const float splay = static_cast<float>(i % 3 - 1);
                add(upper, PrimitiveType::Cube,
                    At({0.12f * splay, plan.torso * (0.2f + 0.75f * along), -0.22f * plan.width},
                       {-55 + 20 * along, 0, 28 * splay},
                       {0.03f, 0.6f - 0.2f * std::fabs(along - 0.5f), 0.03f}),
                    Paint::Teeth);
            }
            break;
        case Build::Ferrow:
            add(upper, PrimitiveType::Capsule,
                At({0, plan.torso + plan.neck * 0.5f, 0.02f}, {}, {0.08f, plan.neck * 0.5f + 0.05f, 0.08f}),
                Paint::Skin);
            for (int i = 0; i < 4; ++i)
                add(upper, PrimitiveType::Cube,
                    At({0, plan.torso * (0.35f + 0.14f * static_cast<float>(i)), 0.1f}, {},
                       {0.3f, 0.02f, 0.03f}),
                    Paint::Teeth);
            add(head, PrimitiveType::Sphere, At({}, {}, {0.24f, 0.28f, 0.3f}), Paint::Skin);
            add(head, PrimitiveType::Cube, At({0, -0.1f, 0.1f}, {}, {0.14f, 0.06f, 0.18f}), Paint::Skin);
            add(head, PrimitiveType::Cube, At({0, -0.13f, 0.12f}, {}, {0.12f, 0.02f, 0.14f}), Paint::Mouth);
            for (int i = 0; i < 5; ++i)
                add(head, PrimitiveType::Cube,
                    At({(static_cast<float>(i) - 2) * 0.025f, -0.12f, 0.19f}, {}, {0.012f, 0.03f, 0.012f}),
                    Paint::Teeth);
            for (float side : {-1.0f, 1.0f}) {
                add(head, PrimitiveType::Sphere, At({0.06f * side, 0.02f, 0.13f}, {}, {0.05f, 0.03f, 0.03f}),
                    Paint::Eye);
                // Horns sweeping up and out.
                add(head, PrimitiveType::Cube,
                    At({0.1f * side, 0.18f, -0.02f}, {0, 0, -30 * side}, {0.045f, 0.24f, 0.045f}),
                    Paint::Teeth);
                add(head, PrimitiveType::Cube,
                    At({0.2f * side, 0.33f, -0.06f}, {-20, 0, -60 * side}, {0.03f, 0.2f, 0.03f}),
                    Paint::Teeth);
            }
            break;
        case Build::Vesper:
        case Build::None: {
            add(head, PrimitiveType::Sphere, At({}, {}, {0.3f, 0.36f, 0.3f}), Paint::Skin);
            // A gaping mouth under the eyes, ringed with teeth.
            const float mouthY = -0.084f;
            add(head, PrimitiveType::Sphere, At({0, mouthY, 0.13f}, {}, {0.13f, 0.07f, 0.05f}), Paint::Mouth);
            for (int i = 0; i < 6; ++i) {
                const float x = (static_cast<float>(i) - 2.5f) * 0.02f;
                for (float row : {-1.0f, 1.0f})
                    add(head, PrimitiveType::Cube,
                        At({x, mouthY + row * 0.025f, 0.15f},
                           {0, 0, row * 8.0f * (static_cast<float>(i) - 2.5f)}, {0.012f, 0.03f, 0.012f}),
                        Paint::Teeth);
            }
            for (float side : {-1.0f, 1.0f})
                add(head, PrimitiveType::Sphere,
                    At({0.065f * side, 0.024f, 0.135f}, {}, {0.06f, 0.04f, 0.03f}), Paint::Eye);
            break;
        }
    }
    if (engine::Animator* animator = Animator()) {
        animator->Rebind();
        for (const char* trigger : kTriggers) animator->AddClip(trigger, ClipOf(build_, PoseFor(trigger)));
    }
}

void MonsterLook::Collect(engine::RenderFrame& frame, const engine::RenderView&) const {
    // The rig is measured at the design height and scaled whole to `height`, so a taller
    // monster is bigger all over, not a longer stick.
    const float grow = height > 0 ? height / kDesignHeight : 1;
    const Matrix4x4 base =
        engine::RenderFrame::LocalToWorld(*transform()) * Matrix4x4::Scale({grow, grow, grow});
    const engine::Transform* self = transform();
    const engine::Color mouth{0.05f, 0.01f, 0.01f, 1};
    for (const Piece& piece : pieces_) {
        const engine::Transform* b = piece.bone.get();
        if (!b) continue;
        Matrix4x4 chain = piece.local;
        for (const engine::Transform* t = b; t && t != self; t = t->parent())
            chain = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * chain;
        engine::MeshDraw& d = frame.AddMesh(engine::Mesh::Primitive(piece.type), base * chain, gameObject());
        // Matt rags, damp skin, wet teeth; glowing eyes are unlit.
        switch (piece.paint) {
            case Paint::Body:
                d.color = bodyColor;
                d.roughness = 0.95f;
                break;
            case Paint::Skin:
                d.color = skinColor;
                d.roughness = 0.42f;
                break;
            case Paint::Mouth:
                d.color = mouth;
                d.roughness = 0.42f;
                break;
            case Paint::Teeth:
                d.color = teethColor;
                d.roughness = 0.18f;
                break;
            case Paint::Eye:
                d.color = eyeColor;
                d.unlit = true;
                d.emission = eyeColor;
                d.roughness = 0.18f;
                break;
        }
    }
}
