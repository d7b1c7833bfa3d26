#pragma once
#include <string>

#include "content/kit/MiniGameKit.h"
#include "content/kit/Readings.h"
#include "content/kit/Solvers.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

class MinigameSmashPaper;
class MonsterAIBehavior;
class SmashPaper;

// The paper duel as a map places it: a straw mat on the floor with the target tile in its
// middle, the player's own tile held up at the mat's near edge (where the player walks up from
// local -z), the monster across the mat at kPaperMonster holding its tile, and a crate beside
// the mat where the prize key shows after a win. The monster itself is the map's; placing the
// duel gives it its side of the game.
namespace content::minigames {

// Where the target tile rests, and where the duel's monster stands (facing local -z).
inline constexpr engine::Vector3 kPaperTarget{0, 0.1f, 3};
inline constexpr engine::Vector3 kPaperMonster{0, 0, 9};
// The crate the key shows on.
inline constexpr engine::Vector3 kPaperKeyCrate{-4.5f, 0, 2};

struct SmashPaperDef {
    std::string name = "SmashPaper";
    engine::Vector3 position{};
    float yaw = 0;
    MonsterAIBehavior* monster = nullptr;
    // The icon of the prize key; none when empty.
    std::string keyIcon{};
    int roundMax = 3;
    // Bought, it adds three points to the player's score (`SmashPaper::ReceiveReward`).
    kit::HintDef hint{};
};
// Builds the duel and enlists it with its hint; the duel's item is "<name>/Mat", the key
// "<name>/Crate/Key".
SmashPaper* PlaceSmashPaper(engine::Transform* parent, const SmashPaperDef& def);

// The duel's HUD under the gameplay HUD: the power bar with its sweeping arrow and the SMASH
// button at the bottom, the round at the top left, the scores at the top right.
MinigameSmashPaper* BuildSmashPaperHud(engine::Transform* hud);

// The kind's name and its solver: in through the interact button, then on every turn of the
// player's the SMASH button tapped as the arrow comes into a strong band, until the duel is
// decided.
inline constexpr const char* kSmashPaperKind = "SmashPaper";
bool SolveSmashPaper(kit::Fingers& fingers, engine::GameObject* target, std::string& error);
// One throw of the player's: waits for the arrow to come into the band whose lowest strength
// is `band` (1, 3 or 9) `lag` and `lag` + 1 frames ahead (a tap takes about `lag` frames to
// land), then taps SMASH.
// Answers the frames the tap really took, read from where the arrow stopped, for the next
// throw; -1 with why when the arrow never came there.
int ThrowInBand(kit::Fingers& fingers, MinigameSmashPaper* hud, int band, int lag, std::string& error);
// Its readings: "you", "monster" (scores), "round" (the round label, "2/3"), "deciding" (whether
// a deciding round is on), "arrow" (the power arrow's place, -300 to 300), "band" (the band it
// is in: "weak", "middling", "strong"), "turn" ("player" while SMASH takes a tap, "waiting"
// through a throw and the monster's turn, "over" once the duel is no longer being played).
kit::Reading ReadSmashPaper(SmashPaper& duel, const std::string& name);

}  // namespace content::minigames
