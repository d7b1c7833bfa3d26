#pragma once
#include <string>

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

struct ShootCannonFodderDef {
    std::string name = "ShootCannonFodder";
    engine::Vector3 position{};
    float yaw = 0;
    std::string keyInside{};
    // What a win lets loose: the monster and the volumes that start and end its chase.
    engine::GameObject* monsterChase = nullptr;
    engine::GameObject* boxMonsterChase = nullptr;
    engine::GameObject* boxStopChase = nullptr;
};
// Builds the gallery (its HUD finds it by id 0) and lists it in the map's mini-games, with
// the hint "Shoot star-shaped targets and avoid bombs" (linked on every entry); the gallery
// sits on "<name>/Gun".
ShootCannonFodder* PlaceShootCannonFodder(engine::Transform* parent, const ShootCannonFodderDef& def);

MinigameShootCannonFodder* BuildShootCannonFodderHud(engine::Transform* hud);

}  // namespace content::minigames
