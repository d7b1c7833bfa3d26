#pragma once
#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector3.h"
#include "game/minigames/LockPassword.h"

namespace engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine

// The number lock and its clues, as maps place them. A lock hangs on a wall, its front (the
// keypad's face) towards local -z: a display over a keypad of ten buttons, 1 2 3 / 4 5 6 /
// 7 8 9 / 0, larger than life so that each button can be aimed at from a step away.
namespace content::items {

// Where the keypad's middle is above the floor: at the eyes, so a standing player faces it.
inline constexpr float kLockHeight = 4.2f;

struct NumberLockDef {
    std::string name{};
    // The foot of the wall below the lock's middle, on the wall's face; the lock hangs
    // `kLockHeight` above it, its back plate a hair off the face.
    engine::Vector3 position{};
    float yaw = 0;
    // A code of digits, or empty with `random` for a code of `digits` distinct digits 1 to 9.
    std::string code{};
    bool random = false;
    int digits = 4;
    // What opens: the transform turned to (0, openYaw, 0), and the sound it plays.
    engine::Transform* door = nullptr;
    float openYaw = -90;
    std::string sound = "OpenDoor";
    // The right code ends it; a lock's hint only tells (the lock never wins a round).
    kit::HintDef hint{.reward = false};
};
LockPassword* PlaceNumberLock(engine::Transform* parent, const NumberLockDef& def);
// The lock's kind, which routes reach its solver by, and the solver: the code its clues show.
inline constexpr const char* kNumberLockKind = "NumberLock";
bool SolveNumberLock(kit::Fingers& fingers, engine::GameObject* lock, std::string& error);

// A clue: a small board with one large digit, which the lock it is given to writes.
struct ClueDef {
    std::string name{};
    engine::Vector3 position{};
    float yaw = 0;
};
engine::TextLabel* PlaceClue(engine::Transform* parent, LockPassword* lock, const ClueDef& def);

// The templates "NumberLock" (a random four-digit lock opening nothing) and "ClueLabel".
void RegisterLockTemplates();

}  // namespace content::items
