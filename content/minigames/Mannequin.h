#pragma once
#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Readings.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector3.h"

class AssembleMannequin;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The mannequin as a map places it: a tailor's dummy on its stand, `position` on the floor under
// it, facing local -z, turned `yaw`. Its arms and legs hang from their joints at wrong angles;
// each swings in the picture's plane, an arm by a swipe across the screen, a leg by a swipe up
// or down, and counts as posed while its hand or foot rests on its mark, a faint chalk cross
// on the backboard behind it. Posed, it swings `door` open.
namespace content::minigames {

struct MannequinDef {
    std::string name = "AssembleMannequin";
    engine::Vector3 position{};
    float yaw = 0;
    // The leaf the pose opens (a door's hinge), turned to (0, -90, 0).
    engine::Transform* door = nullptr;
    kit::HintDef hint{};
};

// Each limb as built: its joint on the body, its length, the local angle it hangs at, the one
// it is posed at and the range it swings in, whether a sideways swipe swings it (else an up
// or down one) and the sign the swipe is turned by.
struct LimbDef {
    const char* name;
    engine::Vector3 joint;
    float length;
    float start, posed, lower, upper;
    bool rotX;
    int dirRot;
};
inline constexpr LimbDef kLimbs[] = {
    {"Arm Left", {-1.3f, 6.3f, 0}, 3.2f, -28, -105, -150, 40, true, 1},
    {"Arm Right", {1.3f, 6.3f, 0}, 3.2f, 22, 120, -40, 150, true, 1},
    {"Leg Left", {-0.45f, 3.9f, 0}, 3.4f, 34, -28, -45, 45, false, -1},
    {"Leg Right", {0.45f, 3.9f, 0}, 3.4f, -38, 26, -45, 45, false, 1},
};

AssembleMannequin* PlaceMannequin(engine::Transform* parent, const MannequinDef& def);

// The kind's name, which routes reach its solver by, and the solver: into the mannequin
// through the interact button, each limb swiped where it is drawn until it rests on its mark.
inline constexpr const char* kAssembleMannequinKind = "AssembleMannequin";
bool SolveAssembleMannequin(kit::Fingers& fingers, engine::GameObject* mannequin, std::string& error);
// Its readings: "right" (limbs on their marks), "limbs" (how many there are), and of limb I in
// the list's order "angle I" (its swing as its joint shows it, local degrees about z, in
// (-180, 180]) and "onMark I".
kit::Reading ReadAssembleMannequin(AssembleMannequin& mannequin, const std::string& name);

}  // namespace content::minigames
