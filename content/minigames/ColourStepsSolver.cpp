#include <cmath>
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/PuzzleKit.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/minigames/ColourSteps/ChooseTheRightSteps.h"
#include "game/minigames/ColourSteps/GroundColor.h"

namespace content::minigames {
namespace {
constexpr int kGames = 3;

// The tile showing `colour`, as a player matches the screen to the floor; none while no tile
// shows it (the screen still dark).
GroundColor* TileShowing(const ChooseTheRightSteps& steps, engine::Color colour) {
    for (const auto& tile : steps.lstGroundColor) {
        if (!tile || !tile->meshRenderer || !tile->meshRenderer->material) continue;
        const engine::Color c = tile->meshRenderer->material->color;
        if (std::fabs(c.r - colour.r) + std::fabs(c.g - colour.g) + std::fabs(c.b - colour.b) < 0.05f)
            return tile.get();
    }
    return nullptr;
}

bool Won(const ChooseTheRightSteps& steps) {
    return !steps.lstTextWrongCorrect.empty() && steps.lstTextWrongCorrect[0] &&
           steps.lstTextWrongCorrect[0]->text == "Win";
}

// One game from the pull: every frame the tile of the colour the screen shows is walked onto
// and stood on until the round is decided.
bool PlayOneGame(kit::Fingers& fingers, ChooseTheRightSteps& steps, std::string& error) {
    const double limit = ChooseTheRightSteps::kIntroSeconds + 2 +
                         ChooseTheRightSteps::kDecision * static_cast<float>(steps.roundMax);
    const double start = engine::Time::time();
    while (steps.isStartGame && engine::Time::time() - start < limit) {
        if (fingers.Lost()) {
            error = "lost on the colour steps";
            return false;
        }
        GroundColor* tile = TileShowing(steps, steps.ScreenColor());
        if (tile && fingers.StickShowing() && !fingers.WalkTo(tile->transform()->position(), 1, error))
            return false;
        fingers.Frame();
    }
    if (steps.isStartGame) {
        error = "the colour steps did not end in " + std::to_string(static_cast<int>(limit)) + " s";
        return false;
    }
    return true;
}
}  // namespace

bool SolveColourSteps(kit::Fingers& fingers, engine::GameObject* lever, std::string& error) {
    auto* steps = lever->GetComponent<ChooseTheRightSteps>();
    if (!steps) {
        error = "no colour steps at " + lever->name;
        return false;
    }
    for (int game = 0; game < kGames; ++game) {
        // Lost: the lever comes back up, and is pulled again.
        for (int f = 0; f < 60 && !lever->CompareTag("Items"); ++f) fingers.Frame();
        if (!fingers.Use(lever, error) || !PlayOneGame(fingers, *steps, error)) return false;
        if (Won(*steps)) return true;
        if (std::ostream* trace = fingers.Trace())
            *trace << "  the colour steps were lost; pulling the lever again\n";
    }
    error = "the colour steps were lost " + std::to_string(kGames) + " times";
    return false;
}

}  // namespace content::minigames
