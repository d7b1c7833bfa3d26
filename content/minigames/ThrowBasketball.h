#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

class MiniGameThrowBasketball;
class MonsterAIBehavior;
class ThrowBasketball;

// The basketball duel as a map places it: a court corner with the hoop on its board, the
// player's launcher (the duel's item) where the player walks up from local -z, the monster's
// launcher on its tripod to the right, a scoreboard, two portable hoops rocking at the sides,
// and the prize chest to the left. The monster itself is the map's; it stands by its launcher.
namespace content::minigames {

// Where the parts stand, local to the duel.
inline constexpr engine::Vector3 kHoopRim{0, 8.1f, 11};
inline constexpr float kRimRadius = 0.75f;
inline constexpr engine::Vector3 kMonsterLauncher{6.2f, 6.6f, 7.3f};
inline constexpr engine::Vector3 kBasketChest{-5.5f, 0, 1.5f};
// Where the duel's monster stands.
inline constexpr engine::Vector3 kBasketMonster{8.6f, 0, 8.6f};
// The template of the balls both launchers throw.
inline constexpr const char* kBallTemplate = "Basketball";

struct ThrowBasketballDef {
    std::string name = "ThrowBasketball";
    engine::Vector3 position{};
    float yaw = 0;
    int id = 0;
    MonsterAIBehavior* monster = nullptr;
    // The icon of the key in the prize chest; none when empty.
    std::string keyInside{};
};
// Builds the duel, lists it in the map's mini-games and links the hint "Throw the ball into
// the basket" to it; the duel sits on "<name>/Launcher".
ThrowBasketball* PlaceThrowBasketball(engine::Transform* parent, const ThrowBasketballDef& def);

// The duel's HUD, hidden, under the gameplay HUD.
MiniGameThrowBasketball* BuildThrowBasketballHud(engine::Transform* hud);

// The ball template.
void RegisterBasketballTemplates();

}  // namespace content::minigames
