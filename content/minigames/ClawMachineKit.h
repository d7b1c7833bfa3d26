#pragma once
#include <string>
#include <vector>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Solvers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class ClawMachine;
class Door;
class MonsterAIBehavior;

namespace engine {
class Transform;
}

// The claw machine as a map places it: a cabinet on `position` (the middle of its foot), its
// glass front towards local -z, turned `yaw`. Prize capsule balls and bombs lie on the
// playfield; the claw hangs from its gantry under the lit marquee; the chute is the hole in the
// back right corner, and a won ball comes out onto the shelf on the cabinet's right. `door` and
// `monster` are the barred door beside it and what it holds.
namespace content::minigames {

struct ClawPrize {
    std::string prizeIcon{};
    engine::Color shell = engine::Color::FromBytes(200, 40, 50);
    // On the playfield, from its middle: x across, z back.
    float x = 0, z = 0;
};
struct ClawMachineDef {
    std::string name = "ClawMachine";
    engine::Vector3 position{};
    float yaw = 0;
    std::vector<ClawPrize> prizes{};
    // Where the bombs lie, each as (x, z) on the playfield.
    std::vector<engine::Vector3> bombs{};
    Door* door = nullptr;
    MonsterAIBehavior* monster = nullptr;
    kit::HintDef hint{};
};
// The playfield's half sizes (inside the glass), the gantry's scale (the claw's own space is
// the Part's: x within 5.2, z within 1.75) and its height over the machine's foot.
inline constexpr float kPlayHalfX = 3.4f, kPlayHalfZ = 1.5f, kPlayTop = 2.6f;
inline constexpr float kGantryScale = 0.55f, kGantryHeight = 6.35f;

// Its HUD: the arrows lower left, the grab button and the view switch lower right, the
// countdown between them.
ClawMachine* PlaceClawMachine(engine::Transform* parent, const ClawMachineDef& def);

// The kind's name, which routes reach its solver by, and the solver: into the machine through
// the interact button, the claw steered over a prize with the arrows and the grab pressed until
// a prize is won.
inline constexpr const char* kClawMachineKind = "ClawMachine";
bool SolveClawMachine(kit::Fingers& fingers, engine::GameObject* machine, std::string& error);
// Its scenario readings: "at" (the claw's place in its box, [x, y, z]), "phase" (where a grab
// is: "idle", "lowering", "closing", "rising", "carrying", "waiting"), "left" (the countdown's
// seconds), "label" (the countdown as shown).
kit::Reading ReadClawMachine(ClawMachine& machine, const std::string& name);

}  // namespace content::minigames
