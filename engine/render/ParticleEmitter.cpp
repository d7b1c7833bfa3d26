/*
 * Simulates and draws in the same pass. Collect first brings the particles up to the view's time,
 * then adds a quad for each one that can be seen. Advance moves and ages the living, removes the
 * finished, and only then spawns what the rate and the bursts call for, so new particles are first
 * drawn at age zero.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// The longest step a simulation takes at once: after a pause or a hitch the specks carry on
// from where they were instead of jumping.
constexpr float kMaxStep = 0.1f;
}  // namespace

void ParticleEmitter::Burst(int count) {
    bursts_ += std::max(0, count);
}

float ParticleEmitter::Random() const {
    // Zero means not seeded yet. The shifts below never turn a nonzero state into zero, so once
    // seeded it no longer follows `seed`.
    if (state_ == 0) state_ = seed * 2654435761u + 1;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits, which a float holds exactly, give a value from 0 to 1 with both ends
    // possible.
    return static_cast<float>(state_ & 0xFFFFFFu) / 16777215.0f;
}

void ParticleEmitter::Spawn(int count) const {
    const Matrix4x4 m = RenderFrame::LocalToWorld(*transform());
    // What does not fit under the limit is dropped, not saved for later: Advance has already taken
    // it off its counts.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 local((Random() - 0.5f) * boxSize.x, (Random() - 0.5f) * boxSize.y,
                      (Random() - 0.5f) * boxSize.z);
        Vector3 jitter((Random() * 2 - 1) * spread.x, (Random() * 2 - 1) * spread.y,
                       (Random() * 2 - 1) * spread.z);
        // Lives vary from 0.7 to 1.3 times `lifetime`: 2.1 to 3.9 seconds for 3.
        particles_.push_back(
            {m.MultiplyPoint3x4(local), velocity + jitter, 0, lifetime * (0.7f + 0.6f * Random())});
    }
}

void ParticleEmitter::Advance(float now) const {
    // The first call, and a clock that went back, give a step of zero.
    float dt = lastTime_ < 0 ? 0 : std::clamp(now - lastTime_, 0.0f, kMaxStep);
    lastTime_ = now;
    for (Particle& p : particles_) {
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= p.life || p.position.y < floorY; });
    // The fraction is carried over: at 10 a second and 60 frames a second each frame owes about
    // 0.17, so one particle starts roughly every sixth frame.
    owed_ += rate * dt;
    int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Spawn(due + bursts_);
    bursts_ = 0;
}

void ParticleEmitter::Collect(RenderFrame& frame, const RenderView& view) const {
    Advance(view.time);
    if (particles_.empty()) return;
    // The eye's right and up, from the view matrix's rows.
    const Vector3 right(view.view(0, 0), view.view(0, 1), view.view(0, 2));
    const Vector3 up(view.view(1, 0), view.view(1, 1), view.view(1, 2));
    Vector3 beamFrom, beamDir;
    float cosOuter = 0, cosInner = 1, range = 1;
    if (litBy) {
        beamFrom = litBy->transform()->position();
        beamDir = litBy->transform()->forward();
        // The spot angle is the full cone: 60 degrees gives a half angle of 30, a cosOuter of
        // 0.866 and, at 15 degrees, a cosInner of 0.966.
        float half = std::clamp(litBy->spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
        cosOuter = std::cos(half);
        cosInner = std::cos(half * 0.5f);
        range = std::max(litBy->range, 0.01f);
        // Nothing shows without the light, but Advance has already run, so the particles keep
        // moving in the dark.
        if (!litBy->isActiveAndEnabled()) return;
    }
    for (const Particle& p : particles_) {
        float t = p.age / p.life;
        Color c = Color::LerpUnclamped(startColor, endColor, t);
        if (litBy) {
            Vector3 d = p.position - beamFrom;
            float dist = d.magnitude();
            if (dist < 1e-3f || dist > range) continue;
            // Runs from 0 at the cone's edge to 1 at half that angle. In a 60 degree cone a
            // particle 20 degrees off the axis gets about 0.74; at half the range its reach is
            // then 0.37.
            float cone = (Vector3::Dot(d / dist, beamDir) - cosOuter) / std::max(cosInner - cosOuter, 1e-3f);
            float reach = std::clamp(cone, 0.0f, 1.0f) * (1 - dist / range);
            if (reach <= 0.01f) continue;
            c.a *= reach;
        }
        float size = (startSize + (endSize - startSize) * t) * 0.5f;
        Vector3 a = right * size, b = up * size;
        if (stretch > 0) {
            // Streaks lie along the motion as the eye sees it.
            Vector3 toEye = (view.eye - p.position).normalized();
            Vector3 along = p.velocity - toEye * Vector3::Dot(p.velocity, toEye);
            float speed = along.magnitude();
            if (speed > 1e-3f) {
                // The whole streak is `stretch` times the longer of 0.05 seconds of travel and the
                // particle's size, so slow ones do not shrink to nothing.
                b = along * (0.5f * stretch / speed * std::max(speed * 0.05f, size * 2));
                a = Vector3::Cross(along, toEye).normalized() * size;
            }
        }
        frame.world.AddQuad({.soft = true},
                            {p.position - a - b, p.position - a + b, p.position + a + b, p.position + a - b},
                            {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}, c);
    }
}

}  // namespace engine
