#include "content/props/Particles.h"
#include "content/props/PropKit.h"
#include "content/scenes/ChapterFurnishing.h"
#include "content/scenes/Map2Layout.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The cellar run: crates and pipes along the vault, and the pit made to read as a drop: every
// lip marked, the beam's ends and middle resting on timber trestles whose legs go down into the
// dark, planks that did not hold lying far below, rails up the last stairs, a torn cable by the
// way out. Nothing stands on the beam, in the platforms' lanes or on the line to the gap.
namespace content {

void FurnishMap2(engine::Transform* r) {
    using namespace map2;
    using engine::Vector3;
    constexpr float m = props::kMetre;
    const float left = -kHalfWidth, right = kHalfWidth;

    props::Crate(r, {.name = "Start 1", .position = {right - 0.5f * m, 0, kStart + 2}, .yaw = 8});
    props::Crate(r,
                 {.name = "Start 2", .position = {left + 0.5f * m, 0, kStart + 5}, .yaw = -20, .size = 0.6f});
    props::BrokenPlanks(r, {.name = "Start", .position = {right - 0.8f * m, 0, kPitStart - 3}, .seed = 5});
    // The pipes end where the stairs climb the walls, instead of running through their rails.
    const float pipesEnd = kStairsFoot - 1;
    props::Pipe(r, {.name = "Wall 1",
                    .from = {left + 0.15f, 2.4f * m, kStart},
                    .to = {left + 0.15f, 2.4f * m, pipesEnd}});
    props::Pipe(r, {.name = "Wall 2",
                    .from = {right - 0.15f, 2.0f * m, kStart},
                    .to = {right - 0.15f, 2.0f * m, pipesEnd},
                    .diameter = 0.08f});
    props::Drips(r, {.name = "Wall 1",
                     .from = {left + 0.15f, 2.3f * m, kPitStart},
                     .to = {left + 0.15f, 2.3f * m, kPitEnd},
                     .floorY = kPitFloor,
                     .perSecond = 4});
    // A torn cable by the way out, spitting sparks.
    const float upper = kUpper;
    props::Pipe(r, {.name = "Cable",
                    .from = {right - 0.1f, upper + 2.6f * m, kExitDoor - 6},
                    .to = {right - 0.5f * m, upper + 1.6f * m, kExitDoor - 6},
                    .diameter = 0.03f});
    props::Sparks(
        r,
        {.name = "Cable", .position = {right - 0.5f * m, upper + 1.6f * m, kExitDoor - 6}, .floorY = upper});
    props::Cobweb(r, {.name = "Start", .position = {left, 2.3f * m, kStart}, .size = 0.8f});
    for (float x : {left + 0.3f, right - 0.3f})
        props::StairRail(
            r,
            {.name = x < 0 ? "Left" : "Right", .foot = {x, 0, kStairsFoot}, .top = {x, kUpper, kStairsTop}});

    // The drop: every lip, the beam's own edges, its trestles.
    const float lips[][2] = {{kPitStart, 1},  {kBeamEnd, -1},     {kLedgeAEnd, 1}, {kIslandStart, -1},
                             {kIslandEnd, 1}, {kLedgeBStart, -1}, {kLedgeBEnd, 1}, {kPitEnd, -1}};
    for (const auto& lip : lips)
        props::Edge(r, {.name = "Lip",
                        .from = {-lip[1] * kHalfWidth, 0, lip[0]},
                        .to = {lip[1] * kHalfWidth, 0, lip[0]}});
    for (float side : {-1.0f, 1.0f})
        props::Edge(r, {.name = "Beam",
                        .from = {side * kBeamWidth / 2, 0, kPitStart},
                        .to = {side * kBeamWidth / 2, 0, kBeamEnd}});
    for (float z : {kPitStart + 0.3f, kBeamEnd - 0.3f, (kPitStart + kBeamEnd) / 2}) {
        for (float side : {-1.0f, 1.0f}) {
            engine::GameObject* leg = engine::GameObject::Create("Trestle", r);
            leg->transform()->SetPosition({side * 0.45f * kBeamWidth, (kPitFloor - 0.6f) / 2, z});
            leg->transform()->SetLocalScale({0.12f * m, -kPitFloor - 0.6f, 0.12f * m});
            engine::MeshRenderer::AddPrimitive(leg, engine::PrimitiveType::Cube,
                                               engine::Color::FromBytes(70, 50, 34));
        }
        engine::GameObject* brace = engine::GameObject::Create("Trestle", r);
        brace->transform()->SetPosition({0, -1.5f, z});
        brace->transform()->SetLocalScale({kBeamWidth, 0.1f * m, 0.1f * m});
        engine::MeshRenderer::AddPrimitive(brace, engine::PrimitiveType::Cube,
                                           engine::Color::FromBytes(70, 50, 34));
    }
    props::BrokenPlanks(
        r, {.name = "Below", .position = {1.5f, kPitFloor, kPitStart + 8}, .planks = 3, .seed = 11});
}

}  // namespace content
