#pragma once
#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector3.h"

class FuseBox;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The fuse box as maps place it: a box on a wall at eye height, its front towards local -z,
// `position` the foot of the wall below it; its view frames the open box from a step away.
namespace content::minigames {

struct FuseBoxDef {
    std::string name = "FuseBox";
    engine::Vector3 position{};
    float yaw = 0;
    // The fuse that brings the power back, 0 .. FuseBox::kFuses - 1.
    int liveFuse = 0;
    // What the power opens: turned to (0, openYaw, 0).
    engine::Transform* door = nullptr;
    float openYaw = 90;
    kit::HintDef hint{};
};
FuseBox* PlaceFuseBox(engine::Transform* parent, const FuseBoxDef& def);

// The kind's name, which routes reach its solver by, and the solver: into the box through the
// interact button, the live fuse tapped on its HUD.
inline constexpr const char* kFuseBoxKind = "FuseBox";
bool SolveFuseBox(kit::Fingers& fingers, engine::GameObject* box, std::string& error);
// Its scenario reading: "door" (the door's turn, 0 shut, `openYaw` once the power is back).
kit::Reading ReadFuseBox(FuseBox& box, const std::string& name);

}  // namespace content::minigames
