#include "content/props/Particles.h"
#include "content/props/PropKit.h"
#include "content/scenes/ChapterFurnishing.h"
#include "content/scenes/Map2Layout.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The cellar run: crates and pipes along the corridor, and the pit made to read as a drop —
// its lips marked, the beam's ends resting on timber trestles whose legs go down into the
// dark, and a plank that did not hold lying far below.
namespace content {

void FurnishMap2(engine::Transform* r) {
    using namespace map2;
    using engine::Vector3;
    constexpr float m = props::kMetre;
    const float left = -kHalfWidth, right = kHalfWidth;

    props::Crate(r, {.name = "Start 1", .position = {right - 0.5f * m, 0, kStart + 1.5f}, .yaw = 8});
    props::Crate(r,
                 {.name = "Start 2", .position = {left + 0.5f * m, 0, kStart + 3}, .yaw = -20, .size = 0.6f});
    props::BrokenPlanks(r, {.name = "Start", .position = {right - 0.8f * m, 0, kPitStart - 2.5f}, .seed = 5});
    props::Pipe(r, {.name = "Wall 1",
                    .from = {left + 0.15f, 2.4f * m, kStart},
                    .to = {left + 0.15f, 2.4f * m, kMapEnd}});
    props::Pipe(r, {.name = "Wall 2",
                    .from = {right - 0.15f, 2.0f * m, kStart},
                    .to = {right - 0.15f, 2.0f * m, kMapEnd},
                    .diameter = 0.08f});
    props::Drips(r, {.name = "Wall 1",
                     .from = {left + 0.15f, 2.3f * m, kStart + 2},
                     .to = {left + 0.15f, 2.3f * m, kMapEnd - 2},
                     .floorY = kPitFloor,
                     .perSecond = 4});
    // A torn cable by the way out, spitting sparks.
    props::Pipe(r, {.name = "Cable",
                    .from = {right - 0.1f, 2.6f * m, kExitDoor - 3},
                    .to = {right - 0.5f * m, 1.6f * m, kExitDoor - 3},
                    .diameter = 0.03f});
    props::Sparks(r, {.name = "Cable", .position = {right - 0.5f * m, 1.6f * m, kExitDoor - 3}});
    props::Cobweb(r, {.name = "Start", .position = {left, 2.3f * m, kStart}, .size = 0.8f});

    // The drop: both lips, the beam's own edges, its trestles.
    props::Edge(r, {.name = "Near", .from = {left, 0, kPitStart}, .to = {right, 0, kPitStart}});
    props::Edge(r, {.name = "Far", .from = {right, 0, kPitEnd}, .to = {left, 0, kPitEnd}});
    for (float side : {-1.0f, 1.0f})
        props::Edge(r, {.name = "Beam",
                        .from = {side * kBeamWidth / 2, 0, kPitStart},
                        .to = {side * kBeamWidth / 2, 0, kPitEnd}});
    for (float z : {kPitStart + 0.3f, kPitEnd - 0.3f, (kPitStart + kPitEnd) / 2}) {
        for (float side : {-1.0f, 1.0f}) {
            engine::GameObject* leg = engine::GameObject::Create("Trestle", r);
            leg->transform()->SetPosition({side * 0.45f * kBeamWidth, (kPitFloor - 0.4f) / 2, z});
            leg->transform()->SetLocalScale({0.12f * m, -kPitFloor - 0.4f, 0.12f * m});
            engine::MeshRenderer::AddPrimitive(leg, engine::PrimitiveType::Cube,
                                               engine::Color::FromBytes(70, 50, 34));
        }
        engine::GameObject* brace = engine::GameObject::Create("Trestle", r);
        brace->transform()->SetPosition({0, -1.2f, z});
        brace->transform()->SetLocalScale({kBeamWidth, 0.1f * m, 0.1f * m});
        engine::MeshRenderer::AddPrimitive(brace, engine::PrimitiveType::Cube,
                                           engine::Color::FromBytes(70, 50, 34));
    }
    props::BrokenPlanks(
        r, {.name = "Below", .position = {1.5f, kPitFloor, kPitStart + 5}, .planks = 3, .seed = 11});
}

}  // namespace content
