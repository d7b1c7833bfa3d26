#include "game/monsters/MonsterLook.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace {
bool Has(const std::string& lower, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return lower.find(w) != std::string::npos; });
}

engine::Matrix4x4 Part(engine::Vector3 at, engine::Vector3 euler, engine::Vector3 size) {
    return engine::Matrix4x4::TRS(at, engine::Quaternion::Euler(euler), size);
}
}  // namespace

void MonsterLook::SetTrigger(std::string_view trigger) {
    trigger_ = std::string(trigger);
    triggerTime_ = engine::Time::time();
}

MonsterLook::Pose MonsterLook::PoseFor(std::string_view trigger) {
    std::string lower(trigger);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (Has(lower, {"die", "dead", "death"})) return Pose::Dead;
    if (Has(lower, {"attack", "lunge", "catch", "kill", "hit", "jump", "grab"})) return Pose::Attack;
    if (Has(lower, {"scream", "roar", "shout", "angry", "rage"})) return Pose::Scream;
    if (Has(lower, {"run", "chase", "hunt"})) return Pose::Run;
    if (Has(lower, {"walk", "move", "moving", "patrol", "follow", "wander"})) return Pose::Walk;
    return Pose::Idle;
}

std::string MonsterLook::trigger() const {
    if (auto* animator = GetComponentInParent<engine::Animator>()) return animator->lastTrigger();
    return trigger_;
}

MonsterLook::Shape MonsterLook::current() const {
    if (auto* animator = GetComponentInParent<engine::Animator>())
        return ShapeOf(PoseFor(animator->lastTrigger()), animator->stateTime());
    return ShapeOf(PoseFor(trigger_), std::max(0.0f, engine::Time::time() - triggerTime_));
}

MonsterLook::Shape MonsterLook::ShapeOf(Pose pose, float since) {
    Shape s;
    s.pose = pose;
    auto wave = [&](float hz) { return std::sin(2 * engine::Mathf::PI * hz * since); };
    switch (s.pose) {
        case Pose::Idle:
            s.bob = 0.015f * wave(0.5f);
            s.lean = 4 + 2 * wave(0.25f);
            break;
        case Pose::Walk:
            s.bob = 0.05f * std::fabs(wave(1.0f));
            s.lean = 10;
            s.armRaise = 10 * wave(1.0f);
            break;
        case Pose::Run:
            s.bob = 0.09f * std::fabs(wave(1.6f));
            s.lean = 22;
            s.armRaise = 35 + 15 * wave(1.6f);
            break;
        case Pose::Attack: {
            // Out fast, hold, and back.
            float reach = since < 0.25f  ? since / 0.25f
                          : since < 0.5f ? 1.0f
                                         : std::max(0.0f, 1 - (since - 0.5f) / (kLungeSeconds - 0.5f));
            s.lunge = 0.9f * engine::Mathf::SmoothStep(0, 1, reach);
            s.lean = 10 + 25 * reach;
            s.armRaise = 20 + 70 * reach;
            break;
        }
        case Pose::Scream:
            s.bob = 0.02f * wave(6.0f);
            s.lean = -12;
            s.armRaise = 150;
            break;
        case Pose::Dead:
            s.fall = engine::Mathf::SmoothStep(0, 1, since / 0.6f);
            break;
    }
    return s;
}

void MonsterLook::Collect(engine::RenderFrame& frame, const engine::RenderView&) const {
    Shape s = current();
    // The figure is drawn at its design height and scaled whole to `height`, so a taller
    // monster is bigger all over, not a longer stick.
    const float h = kDesignHeight;
    const float grow = height > 0 ? height / kDesignHeight : 1;
    // Whole figure: lunge forward, fall backwards about the feet.
    engine::Matrix4x4 root = engine::RenderFrame::LocalToWorld(*transform()) *
                             engine::Matrix4x4::Scale({grow, grow, grow}) *
                             engine::Matrix4x4::Translate({0, 0, s.lunge}) *
                             engine::Matrix4x4::Rotate(engine::Quaternion::Euler(-90 * s.fall, 0, 0));
    // The upper body pivots at the hips.
    float hip = h * 0.42f;
    engine::Matrix4x4 upper = root * engine::Matrix4x4::Translate({0, hip + s.bob, 0}) *
                              engine::Matrix4x4::Rotate(engine::Quaternion::Euler(s.lean, 0, 0));
    // Roughness of each finish: matt rags, damp skin, wet teeth; glowing parts are unlit.
    enum class Finish { Cloth, Skin, Teeth, Glow };
    auto add = [&](const engine::Matrix4x4& base, engine::PrimitiveType type, engine::Matrix4x4 part,
                   engine::Color c, Finish finish) {
        engine::MeshDraw& d = frame.AddMesh(engine::Mesh::Primitive(type), base * part, gameObject());
        d.color = c;
        d.unlit = finish == Finish::Glow;
        if (d.unlit) d.emission = c;
        d.roughness = finish == Finish::Cloth ? 0.95f : finish == Finish::Skin ? 0.42f : 0.18f;
    };
    const float torso = h * 0.36f;
    add(upper, engine::PrimitiveType::Capsule, Part({0, torso * 0.5f, 0}, {}, {0.42f, torso * 0.5f, 0.26f}),
        bodyColor, Finish::Cloth);
    add(upper, engine::PrimitiveType::Sphere, Part({0, torso + h * 0.08f, 0.03f}, {}, {0.3f, 0.36f, 0.3f}),
        skinColor, Finish::Skin);
    // A gaping mouth under the eyes, ringed with teeth.
    const float mouthY = torso + h * 0.045f;
    add(upper, engine::PrimitiveType::Sphere, Part({0, mouthY, 0.16f}, {}, {0.13f, 0.07f, 0.05f}),
        engine::Color(0.05f, 0.01f, 0.01f, 1), Finish::Skin);
    for (int i = 0; i < 6; ++i) {
        float x = (static_cast<float>(i) - 2.5f) * 0.02f;
        for (float row : {-1.0f, 1.0f})
            add(upper, engine::PrimitiveType::Cube,
                Part({x, mouthY + row * 0.025f, 0.18f}, {0, 0, row * 8.0f * (static_cast<float>(i) - 2.5f)},
                     {0.012f, 0.03f, 0.012f}),
                teethColor, Finish::Teeth);
    }
    for (float side : {-1.0f, 1.0f}) {
        add(upper, engine::PrimitiveType::Sphere,
            Part({0.065f * side, torso + h * 0.09f, 0.165f}, {}, {0.06f, 0.04f, 0.03f}), eyeColor,
            Finish::Glow);
        // Long arms hang from the shoulders and swing forward by armRaise.
        const float arm = h * 0.4f;
        engine::Matrix4x4 shoulder =
            upper * engine::Matrix4x4::Translate({0.27f * side, torso * 0.92f, 0}) *
            engine::Matrix4x4::Rotate(engine::Quaternion::Euler(-s.armRaise, 0, 6 * side));
        add(shoulder, engine::PrimitiveType::Capsule,
            Part({0, -arm * 0.5f, 0}, {}, {0.09f, arm * 0.5f, 0.09f}), skinColor, Finish::Skin);
        add(root, engine::PrimitiveType::Capsule,
            Part({0.11f * side, hip * 0.5f + s.bob * 0.5f, 0}, {}, {0.13f, hip * 0.5f, 0.13f}), bodyColor,
            Finish::Cloth);
    }
}
