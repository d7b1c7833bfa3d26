/*
 * Plays the balance by taps alone and reports its state by name. The solver enters through the
 * interact button if play has not begun, then loops frame by frame until the game is complete,
 * lost or out of time. Whenever the beam has stayed ready for half a second it ranks every unused
 * cube on both pans, taps the best one to lift it and taps the pan to drop it. Each step checks
 * the cube's stage, so a missed tap ends the run with its own message.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/WeightBalance.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/WeightBalance/Balloon.h"
#include "game/minigames/WeightBalance/CubeWeight.h"
#include "game/minigames/WeightBalance/Weight.h"
#include "game/minigames/WeightBalance/WeightBalance.h"

namespace content::minigames {
namespace {
using engine::Vector3;
using Stage = CubeWeight::StageCubeWeight;

// A roll the player's own drop may leave: well short of the nail.
constexpr float kSafeTilt = 8.5f;
// Spent as frames at 60 a second, so 18000 passes of the loop; the waits inside a drop are not
// counted.
constexpr float kBalanceSeconds = 300;

struct Move {
    CubeWeight* cube = nullptr;
    size_t pan = 0;
    float tilt = 0;
};

// The cube and pan that leave the beam nearest level, never tipping it near a nail; the
// heaviest cube on offer is kept for the monster while there is another.
Move Choose(WeightBalance* balance) {
    const float now = balance->Tilt();
    int heaviest = 0;
    for (const auto& cube : balance->lstCubeWeightRelease)
        if (cube && cube->stageCubeWeight == Stage::UNUSED) heaviest = std::max(heaviest, cube->weigh);
    // Stays without a cube when none is unused, which the caller must test before using the move.
    Move best;
    float bestScore = 1e9f;
    for (const auto& ref : balance->lstCubeWeightRelease) {
        CubeWeight* cube = ref.get();
        if (!cube || cube->stageCubeWeight != Stage::UNUSED) continue;
        for (size_t pan = 0; pan < 2; ++pan) {
            // One unit of weight counts as one degree: with the beam at 3, the 5 on pan 0 gives -2
            // and on pan 1 gives 8.
            const float tilt = now + (pan == 0 ? -1.0f : 1.0f) * static_cast<float>(cube->weigh);
            float score = std::abs(tilt);
            // The penalties rank moves without excluding them, so a lone cube is still played. The
            // limit is tested before the 50 is added, or it would catch every heaviest cube too. A
            // heaviest cube leaving 8 scores 58 and still beats a lighter one leaving 9, at 109.
            if (score >= kSafeTilt) score += 100;
            if (cube->weigh == heaviest) score += 50;
            // A tie keeps the earlier find, so on a level beam pan 0 wins over pan 1.
            if (score < bestScore) {
                bestScore = score;
                best = {cube, pan, tilt};
            }
        }
    }
    return best;
}

// Projects through the main camera as it stands now, so the view must have finished moving to the
// balance first.
void TapAt(kit::Fingers& fingers, Vector3 world) {
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    fingers.TapScreen({screen.x, screen.y});
}

bool Drop(kit::Fingers& fingers, WeightBalance* balance, std::string& error) {
    const Move move = Choose(balance);
    if (!move.cube) {
        error = balance->gameObject()->name + " offers no cube";
        return false;
    }
    if (std::ostream* trace = fingers.Trace())
        *trace << "  beam at " << balance->Tilt() << ": the " << move.cube->weigh << " on pan " << move.pan
               << ", to " << move.tilt << "\n";
    TapAt(fingers, move.cube->transform()->position());
    // The pan is tapped only after the lift has had time to end and the cube reads as held.
    fingers.Wait(CubeWeight::kLiftTime + 0.1f);
    if (move.cube->stageCubeWeight != Stage::USING) {
        error = "the " + std::to_string(move.cube->weigh) + " was not lifted by its tap";
        return false;
    }
    // The pan's near rim, clear of the cubes already on it.
    TapAt(fingers, balance->lstweightRelease[move.pan]->transform()->position() + Vector3(0, 0, -1.15f));
    fingers.Wait(0.1f);
    if (move.cube->stageCubeWeight != Stage::USED) {
        error = "the " + std::to_string(move.cube->weigh) + " was not dropped by the pan's tap";
        return false;
    }
    return true;
}
}  // namespace

bool SolveWeightBalance(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* balance = target->GetComponentInChildren<WeightBalance>();
    if (!balance) {
        error = "no weight balance at " + target->name;
        return false;
    }
    // Already in, the balance is played on from where it is.
    if (!balance->canPlayMinigame()) {
        if (!fingers.Use(balance->gameObject(), error)) return false;
        fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    }
    if (!balance->canPlayMinigame()) {
        error = target->name + " did not start";
        return false;
    }
    float settled = 0;
    for (int frame = 0; frame < static_cast<int>(kBalanceSeconds * 60); ++frame) {
        // Tested before the loss checks, so a finished game counts as won even if its state is no
        // longer Playing.
        if (balance->isMinigameComplete) {
            fingers.Wait(MiniGameInMap::kChangeCamTime + 0.2f);
            return true;
        }
        if (fingers.Lost() || balance->GetEndMiniGame() || balance->State() != MiniGameState::Playing) {
            error = target->name + " was lost";
            return false;
        }
        // The player's turn, once the monster's cube has landed and the beam stopped rolling.
        const bool ready = !balance->GetTurnMonster() && !balance->Held() && !balance->GetPutObjOnTheScale();
        // One unready frame starts the count again, so a brief gap between two turns is not taken
        // for the player's.
        settled = ready ? settled + 1.0f / 60 : 0;
        if (settled < 0.5f) {
            fingers.Frame();
            continue;
        }
        if (!Drop(fingers, balance, error)) return false;
        settled = 0;
    }
    error = target->name + " was still undecided";
    return false;
}

namespace {
int CubesOn(const Weight* pan) {
    engine::Transform* parent = pan->parentBalanceWeight.get();
    return parent ? parent->childCount() : 0;
}
}  // namespace

kit::Reading ReadWeightBalance(WeightBalance& balance, const std::string& name) {
    const auto& pans = balance.lstweightRelease;
    if (name == "tilt") return balance.Tilt();
    if (name == "monsterTurn") return balance.GetTurnMonster();
    if (name == "heightSteps") return balance.GetHeightBalance();
    if (name == "popped") {
        int popped = 0;
        for (const auto& b : balance.lstBallon) popped += b && b->Popped() ? 1 : 0;
        return popped;
    }
    for (size_t i = 0; i < pans.size() && i < 2; ++i) {
        if (!pans[i]) continue;
        if (name == "pan" + std::to_string(i)) return pans[i]->weightCurrent;
        if (name == "cubes" + std::to_string(i)) return CubesOn(pans[i].get());
    }
    // An unknown name, or a pan that is absent, gives no reading rather than zero.
    return std::nullopt;
}

}  // namespace content::minigames
