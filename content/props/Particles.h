#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Light;
class ParticleEmitter;
class Transform;
}  // namespace engine

// The specks a place is alive with, in metres of the real thing scaled to the world.
namespace content::props {

// Dust hanging in the air in front of a torch, seen only inside its beam.
engine::ParticleEmitter* BeamDust(engine::Light* torch);

// Drops falling from a line of leaks (a pipe, a crack) between `from` and `to`, down to
// `floorY`, where they are gone.
struct DripsDef {
    std::string name{};
    engine::Vector3 from{};
    engine::Vector3 to{};
    float floorY = 0;
    float perSecond = 2;
};
engine::ParticleEmitter* Drips(engine::Transform* parent, const DripsDef& def);

// A torn cable spitting sparks at `position`; `perSecond` of them on average.
struct SparksDef {
    std::string name{};
    engine::Vector3 position{};
    float floorY = 0;
    float perSecond = 8;
};
engine::ParticleEmitter* Sparks(engine::Transform* parent, const SparksDef& def);

// A burst of fire `size` metres across at `position`, with the light it throws; hidden until
// something shows it.
struct BlastDef {
    std::string name = "Explosion";
    engine::Vector3 position{};
    float size = 0.8f;
};
engine::GameObject* Blast(engine::Transform* parent, const BlastDef& def);

}  // namespace content::props
