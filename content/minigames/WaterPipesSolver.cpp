/*
 * Plays the water pipes with a finger and reports their state to scenarios. The solver walks the
 * game's own list of segments and taps each one through the main camera until its numberCheckWin
 * is 0, then waits out the win and checks that the stick shows again. The readings use the same
 * list and counter, so solver and scenario agree on when a segment is right.
 */
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/WaterPipes.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/RepairWaterSystem/MinigameRepairWaterSystem.h"
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"
#include "game/minigames/RepairWaterSystem/WaterPipe.h"

namespace content::minigames {
namespace {
// A finger on the segment where the view shows it.
bool Touch(kit::Fingers& fingers, const WaterPipe& pipe, std::string& error) {
    engine::Camera* eyes = engine::Camera::main();
    auto* box = pipe.GetComponent<engine::Collider>();
    if (!eyes || !box) {
        // The pipe and its collider share one object; the name worth reporting is that of its
        // parent.
        error = "no view of " + pipe.transform()->parent()->gameObject()->name;
        return false;
    }
    const engine::Vector3 screen = eyes->WorldToScreenPoint(box->bounds().center);
    fingers.TapScreen({screen.x, screen.y});
    return true;
}
}  // namespace

bool SolveWaterPipes(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* game = target->GetComponent<RepairWaterSystem>();
    if (!game) {
        error = "no water pipes at " + target->name;
        return false;
    }
    // Already in (a hint bought while playing), the pipes are played on from where they are.
    if (!game->canPlayMinigame()) {
        if (!fingers.Use(game->gameObject(), error)) return false;
        fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    }
    if (!game->canPlayMinigame()) {
        error = target->name + " did not open";
        return false;
    }
    // Each segment touched until it shows right; a touch a hint window took is made again.
    constexpr int kTouches = 8;
    for (const auto& pipe : game->lstWaterPipe) {
        // Empty entries are skipped, and a win ends the loop before canPlayMinigame is asked
        // again, so it is not taken for a failure. Taps are made at touch 0 to 7; at 8, with the
        // segment still off, the solver gives up.
        for (int touch = 0; pipe && pipe->numberCheckWin != 0 && !game->isMinigameComplete; ++touch) {
            if (touch == kTouches || fingers.Lost() || !game->canPlayMinigame()) {
                error = target->name + ": " + pipe->transform()->parent()->gameObject()->name +
                        " would not come right in time (" + std::to_string(pipe->numberCheckWin) + " off)";
                return false;
            }
            if (!Touch(fingers, *pipe, error)) return false;
            // Outlasts the turn, so that numberCheckWin is next read when the turn is over.
            fingers.Wait(WaterPipe::kTurnTime + 0.05f);
        }
    }
    // The win shows the chest a while, then gives the view back.
    fingers.Wait(game->timeLookKey + MiniGameInMap::kChangeCamTime + 0.2f);
    if (!game->isMinigameComplete || !fingers.StickShowing()) {
        error = target->name + " was not won with every segment right";
        return false;
    }
    return true;
}

kit::Reading ReadWaterPipes(RepairWaterSystem& game, const std::string& name) {
    if (name == "off" || name == "right") {
        engine::Json::Tree off = engine::Json::Tree::array();
        bool right = true;
        // One pass serves both names: counters 0, empty, 2 give off = [0, -1, 2] and right =
        // false.
        for (const auto& pipe : game.lstWaterPipe) {
            off.push_back(pipe ? pipe->numberCheckWin : -1);
            right = right && pipe && pipe->numberCheckWin == 0;
        }
        return name == "off" ? off : engine::Json::Tree(right);
    }
    if (name == "left") {
        auto* hud = dynamic_cast<MinigameRepairWaterSystem*>(game.minigameInMap.get());
        return hud ? hud->timeCurrent : 0.0f;
    }
    return std::nullopt;
}

}  // namespace content::minigames
