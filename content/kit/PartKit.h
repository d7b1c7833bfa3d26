#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
class TextLabel;
class Transform;
}  // namespace engine

// The pieces every piece of furniture, puzzle and prop is put together from. Positions
// and sizes are in the parent's frame, multiplied by `scale` (props::kMetre for parts authored
// in metres).
namespace content::kit {

// A drawn box (or other primitive) of `size` at `at`; `solid` also gives it a box collider
// the player bumps into and the aim stops at. `glow` lights it with its own colour.
struct PartDef {
    std::string name{};
    engine::Vector3 at{};
    engine::Vector3 size{1, 1, 1};
    engine::Color color = engine::Color::FromBytes(90, 88, 86);
    engine::PrimitiveType type = engine::PrimitiveType::Cube;
    float scale = 1;
    bool solid = false;
    float glow = 0;
};
engine::GameObject* Part(engine::Transform* parent, const PartDef& def);
// A round bar of `diameter` from `from` to `to`: a pipe, a rail, a cable, a bar of a grate.
struct RodDef {
    std::string name{};
    engine::Vector3 from{};
    engine::Vector3 to{0, 1, 0};
    float diameter = 0.1f;
    engine::Color color = engine::Color::FromBytes(90, 88, 86);
};
engine::GameObject* Rod(engine::Transform* parent, const RodDef& def);
// The part's renderer, for its material.
engine::MeshRenderer* MeshOf(engine::GameObject* part);

// A placed thing's own unscaled object, standing at `position` turned `yaw` degrees about y.
struct RootDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
};
engine::GameObject* Root(engine::Transform* parent, const RootDef& def);

// A 3-D text label.
struct LabelDef {
    std::string name{};
    engine::Vector3 at{};
    float size = 1;
    engine::Color color = engine::Color::white();
    std::string text{};
};
engine::TextLabel* Label(engine::Transform* parent, const LabelDef& def);

// A scripted view at `from` looking at `target`, off until a puzzle hands the view to it.
struct ViewDef {
    std::string name{};
    engine::Vector3 from{};
    engine::Vector3 target{0, 0, 1};
    float fieldOfView = 55;
};
engine::GameObject* View(engine::Transform* parent, const ViewDef& def);

}  // namespace content::kit
