#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class Light;

// Soft specks drawn as quads facing the eye: dust, drips, sparks. New particles start in a
// box around the object (`boxSize`, in its own axes), at `rate` a second or in bursts, with
// `velocity` plus a random part within `spread` each way (both in world axes), fall by
// `gravity`, and live `lifetime` seconds, or until they drop below `floorY`. Size and colour
// go from their start to their end values over a particle's life; `stretch` draws fast ones
// as streaks along their motion. With `litBy` set, a particle shows only as far as that
// spot light reaches it: motes in a torch's beam.
//
// The particles move only while frames are drawn (on game time, so a paused game holds them):
// a run that draws nothing pays nothing for them.
class ParticleEmitter : public RenderComponent {
  public:
    float rate = 10;
    int maxParticles = 200;
    float lifetime = 3;
    Vector3 boxSize{1, 1, 1};
    Vector3 velocity{0, 0, 0};
    Vector3 spread{0.1f, 0.1f, 0.1f};
    float gravity = 0;
    float floorY = -1e9f;
    float startSize = 0.05f, endSize = 0.05f;
    Color startColor = Color::white(), endColor{1, 1, 1, 0};
    float stretch = 0;
    const Light* litBy = nullptr;
    uint32_t seed = 1;

    // Starts `count` particles at once, drawn from the next frame on.
    void Burst(int count);
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    void Collect(RenderFrame& frame, const RenderView& view) const override;

  private:
    struct Particle {
        Vector3 position, velocity;
        float age = 0, life = 1;
    };
    void Advance(float now) const;
    void Spawn(int count) const;
    float Random() const;

    // The simulation runs as frames are gathered, so it lives beside what is drawn.
    mutable std::vector<Particle> particles_;
    mutable float lastTime_ = -1;
    mutable float owed_ = 0;
    mutable int bursts_ = 0;
    mutable uint32_t state_ = 0;
};

}  // namespace engine
