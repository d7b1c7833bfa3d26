/*
 * Sets up particle emitters for dust, drips and sparks, and a fireball with its own light. A call
 * makes a new object, fills in its settings and returns it, and nothing is shared between calls
 * but the gravity constant. Sizes and speeds are written in metres and multiplied by kMetre,
 * whereas positions, end points and floor heights from the definitions are used as they come,
 * already in world units.
 */
#include "content/props/Particles.h"

#include "content/kit/PartKit.h"
#include "content/props/PropKit.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content::props {
namespace {
constexpr float kGravity = 9.8f * kMetre;
}

engine::ParticleEmitter* BeamDust(engine::Light* torch) {
    engine::GameObject* go = engine::GameObject::Create("BeamDust", torch->transform());
    // A box of air ahead of the torch, out to a few metres: new motes appear there and then
    // hang where they are as the torch turns away.
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 2.2f) * kMetre);
    // With its centre 2.2 m ahead and a depth of 3.6 m, the box reaches from 0.4 m to 4 m in front
    // of the torch.
    auto* e = go->AddComponent<engine::ParticleEmitter>();
    e->litBy = torch;
    e->boxSize = engine::Vector3(2.4f, 2.0f, 3.6f) * kMetre;
    // 40 motes a second living 6 seconds make about 240 at once, just under the cap of 260; raise
    // the cap along with either number.
    e->rate = 40;
    e->maxParticles = 260;
    e->lifetime = 6;
    e->spread = engine::Vector3(0.04f, 0.03f, 0.04f) * kMetre;
    e->gravity = 0.002f * kMetre;
    e->startSize = e->endSize = 0.012f * kMetre;
    e->startColor = {1, 0.95f, 0.85f, 0.55f};
    // Same colour with no opacity, so motes fade out instead of vanishing at once.
    e->endColor = {1, 0.95f, 0.85f, 0};
    e->seed = 7;
    return e;
}

engine::ParticleEmitter* Drips(engine::Transform* parent, const DripsDef& d) {
    engine::GameObject* go =
        engine::GameObject::Create("Drips" + (d.name.empty() ? "" : " " + d.name), parent);
    engine::Vector3 along = d.to - d.from;
    go->transform()->SetPosition((d.from + d.to) * 0.5f);
    // Turns z along the line, which is where the box has its length. Equal end points give no
    // direction, so the rotation is skipped and the drops start from a single point.
    if (along.magnitude() > 1e-4f)
        go->transform()->SetRotation(engine::Quaternion::LookRotation(along.normalized()));
    auto* e = go->AddComponent<engine::ParticleEmitter>();
    e->boxSize = {0, 0, along.magnitude()};
    e->rate = d.perSecond;
    e->maxParticles = 60;
    // An upper limit, since floorY normally ends a drop sooner. Even if drops lived this long, 3 a
    // second would just fill the cap of 60.
    e->lifetime = 20;
    e->velocity = {0, -0.2f * kMetre, 0};
    e->spread = {0, 0, 0};
    e->gravity = kGravity;
    e->floorY = d.floorY;
    e->startSize = e->endSize = 0.02f * kMetre;
    e->stretch = 1;
    e->startColor = e->endColor = {0.75f, 0.85f, 0.95f, 0.7f};
    e->seed = 11;
    return e;
}

engine::ParticleEmitter* Sparks(engine::Transform* parent, const SparksDef& d) {
    engine::GameObject* go =
        engine::GameObject::Create("Sparks" + (d.name.empty() ? "" : " " + d.name), parent);
    go->transform()->SetPosition(d.position);
    auto* e = go->AddComponent<engine::ParticleEmitter>();
    e->boxSize = engine::Vector3(0.03f, 0.03f, 0.03f) * kMetre;
    e->rate = d.perSecond;
    e->maxParticles = 80;
    e->lifetime = 0.7f;
    // A small upward push with a wide spread, which gravity soon bends into falling arcs.
    e->velocity = engine::Vector3(0, 0.6f, 0) * kMetre;
    e->spread = engine::Vector3(1.4f, 1.0f, 1.4f) * kMetre;
    e->gravity = kGravity;
    e->floorY = d.floorY;
    e->startSize = 0.02f * kMetre;
    e->endSize = 0.005f * kMetre;
    e->stretch = 1;
    e->startColor = {1, 0.85f, 0.45f, 1};
    e->endColor = {1, 0.35f, 0.1f, 0};
    e->seed = 13;
    return e;
}

engine::GameObject* Blast(engine::Transform* parent, const BlastDef& def) {
    engine::GameObject* root = engine::GameObject::Create(def.name, parent);
    root->transform()->SetPosition(def.position);
    // Already in world units, so the parts below pass no scale of their own. The default 0.8 m
    // gives a core 0.48 m across and a light reaching 6.4 m.
    const float size = def.size * kMetre;
    // A ball of fire round a white-hot core.
    kit::Part(root->transform(), {.name = "Fire",
                                  .size = engine::Vector3::one() * size,
                                  .color = engine::Color::FromBytes(255, 150, 40),
                                  .type = engine::PrimitiveType::Sphere,
                                  .glow = 2});
    kit::Part(root->transform(), {.name = "Core",
                                  .size = engine::Vector3::one() * size * 0.6f,
                                  .color = engine::Color::FromBytes(255, 240, 170),
                                  .type = engine::PrimitiveType::Sphere,
                                  .glow = 3});
    auto* light = root->AddComponent<engine::Light>();
    light->type = engine::Light::Type::Point;
    light->color = engine::Color::FromBytes(255, 160, 60);
    light->intensity = 4;
    light->range = size * 8;
    // Switching off the root hides both spheres and the light together, so showing the blast takes
    // one call on the returned object.
    root->SetActive(false);
    return root;
}

}  // namespace content::props
