#pragma once
#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class MinigameShootCannonFodder;
class ShootCannonFodder;

// The shooting gallery as a map places it: a counter the player walks up to from local -z
// with the gun on it (the gallery's item), three target posts down the range, each with a
// star and a bomb target that fold up and down, the score board over them, and the safe to
// the right of the counter with its prize inside.
namespace content::minigames {

inline constexpr float kRangeZ = 14;
inline constexpr float kPostX[] = {-4, 0, 4};
inline constexpr engine::Vector3 kSafe{7.5f, 0, 2.5f};
// The safe turned to face the player standing at the counter.
inline constexpr float kSafeYaw = 40;

struct ShootCannonFodderDef {
    std::string name = "ShootCannonFodder";
    engine::Vector3 position{};
    float yaw = 0;
    std::string keyInside{};
    // What a win lets loose: the monster and the volumes that start and end its chase.
    engine::GameObject* monsterChase = nullptr;
    engine::GameObject* boxMonsterChase = nullptr;
    engine::GameObject* boxStopChase = nullptr;
    // The gallery links itself to its hint on every entry, so the record starts unlinked.
    kit::HintDef hint{.reward = false};
};
// Builds the gallery (its HUD finds it by id 0: the map's first gallery) and enlists it with
// its hint; the gallery sits on "<name>/Gun".
ShootCannonFodder* PlaceShootCannonFodder(engine::Transform* parent, const ShootCannonFodderDef& def);

MinigameShootCannonFodder* BuildShootCannonFodderHud(engine::Transform* hud);

// The kind's name and its solver: in through the interact button, then the gun swung with the
// swing buttons until its laser rests on a star, fired, and never fired at a bomb, until the
// safe opens; thrown out by a bomb, it goes in again.
inline constexpr const char* kShootCannonFodderKind = "ShootCannonFodder";
bool SolveShootCannonFodder(kit::Fingers& fingers, engine::GameObject* target, std::string& error);
// Its scenario readings: "points", "deck" (patterns dealt in this pass of the deck), "passes",
// "pattern", "laser" (what the sight rests on: "star", "bomb" or "none").
kit::Reading ReadShootCannonFodder(ShootCannonFodder& gallery, const std::string& name);

}  // namespace content::minigames
