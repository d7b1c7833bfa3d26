#pragma once
#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Solvers.h"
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
    MonsterAIBehavior* monster = nullptr;
    // The icon of the key in the prize chest; none when empty.
    std::string keyInside{};
    // Bought, it adds three points (`ThrowBasketball::ReceiveReward`).
    kit::HintDef hint{};
};
// Builds the duel and enlists it with its hint; the duel sits on "<name>/Launcher".
ThrowBasketball* PlaceThrowBasketball(engine::Transform* parent, const ThrowBasketballDef& def);

// The duel's HUD under the gameplay HUD.
MiniGameThrowBasketball* BuildThrowBasketballHud(engine::Transform* hud);

// The kind's name and its solver: in through the interact button, then every turn the barrel
// tilted up to a steep pitch and the shoot button let go when the preview line drawn on the
// screen drops through the hoop, until the duel is decided.
inline constexpr const char* kThrowBasketballKind = "ThrowBasketball";
bool SolveThrowBasketball(kit::Fingers& fingers, engine::GameObject* target, std::string& error);
// Its scenario readings: "you", "monster" (the scores), "turn" (the counter, "3/10" or
// "Decisive Round"), "whose" ("Your turn", "Monster turn"), "gauge" (the force gauge's fill).
kit::Reading ReadThrowBasketball(ThrowBasketball& duel, const std::string& name);

// The ball template.
void RegisterBasketballTemplates();

}  // namespace content::minigames
