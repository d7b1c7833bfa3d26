#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/ClawMachineKit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/BallClawMachine.h"
#include "game/minigames/ClawMachine/ClawArrow.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/minigames/ClawMachine/IdentificationItemClawMachine.h"
#include "game/minigames/ClawMachine/MiniGameClawMachine.h"

namespace content::minigames {
namespace {
using engine::Vector3;
using HUD = MiniGameClawMachine;

// A prize still lying in the machine, nearest the chute: the shortest carry.
engine::GameObject* PrizeToGrab(const ClawMachine& machine) {
    engine::GameObject* best = nullptr;
    float nearest = std::numeric_limits<float>::max();
    const Vector3 chute = machine.identificationItemClawMachine->transform()->position();
    for (const auto& prize : machine.lstRewardClawMachine) {
        auto* body = prize ? prize->GetComponent<engine::Rigidbody>() : nullptr;
        if (!body || body->isKinematic) continue;
        const float d = Vector3::Distance(prize->transform()->position(), chute);
        if (d < nearest) {
            nearest = d;
            best = prize.get();
        }
    }
    return best;
}

// The HUD's arrow that steers along the screen's left-right (or forward-back) towards `sign`.
engine::Component* Arrow(HUD& hud, bool leftRight, float sign) {
    for (ClawArrow* arrow : hud.GetComponentsInChildren<ClawArrow>())
        if (arrow->leftRight == leftRight && arrow->value * sign > 0) return arrow;
    return nullptr;
}

// Whether the machine is still being played: a ball a drop let fall may roll into the chute
// on its own while the claw is steered, and the countdown may end meanwhile; either takes the
// HUD away.
bool Playing(const ClawMachine& machine) {
    return !machine.isMinigameComplete && machine.canPlayMinigame();
}

// Holds an arrow as long as the claw takes to cover `distance` of its box.
bool Steer(kit::Fingers& fingers, ClawMachine& machine, HUD& hud, float distance, bool leftRight,
           std::string& error) {
    const float seconds = std::abs(distance) / hud.speedMovePos;
    if (seconds < 1.0f / 60 || !Playing(machine)) return true;
    const int finger = fingers.Hold(Arrow(hud, leftRight, distance), error);
    if (finger < 0) return false;
    fingers.Wait(seconds);
    fingers.Lift(finger);
    return true;
}

// Steers the claw over `prize` from the front view and grabs, then waits for the claw to be
// back at the chute and ready again.
bool Grab(kit::Fingers& fingers, ClawMachine& machine, HUD& hud, engine::GameObject* prize,
          std::string& error) {
    for (int pass = 0; pass < 2; ++pass) {
        const Vector3 to = machine.Claw->parent()->InverseTransformPoint(prize->transform()->position());
        const Vector3 at = machine.Claw->localPosition();
        const float x = std::clamp(to.x, -HUD::kLimitX, HUD::kLimitX) - at.x;
        const float z = std::clamp(to.z, -HUD::kLimitZ, HUD::kLimitZ) - at.z;
        // The front view: left-right along x, forward-back along z.
        if (!Steer(fingers, machine, hud, x, true, error) || !Steer(fingers, machine, hud, z, false, error))
            return false;
    }
    if (!Playing(machine)) return true;
    if (!fingers.Tap(hud.btnMoveHook.get(), error)) return false;
    for (int f = 0; f < 20 * 60 && std::string(hud.GrabPhase()) != "idle"; ++f) {
        if (machine.isMinigameComplete || fingers.Lost()) return true;
        fingers.Frame();
    }
    return true;
}

// The won ball: the one set out where the chute presents it.
BallClawMachine* WonBall(const ClawMachine& machine) {
    const Vector3 shown = machine.identificationItemClawMachine->targetMoveBall->position();
    for (const auto& prize : machine.lstRewardClawMachine)
        if (prize && Vector3::Distance(prize->transform()->position(), shown) < 0.3f)
            return prize->GetComponent<BallClawMachine>();
    return nullptr;
}

// Opens the won ball on its shelf and picks up what it held. The ball is waited for on the
// shelf rather than for the presentation's time: a hint window that opens meanwhile stops the
// game's time while frames go on.
bool TakePrize(kit::Fingers& fingers, ClawMachine& machine, std::string& error) {
    BallClawMachine* ball = nullptr;
    for (int f = 0; f < 30 * 60 && !(ball = WonBall(machine)); ++f) fingers.Frame();
    // The last of the presentation's tween, so the ball is aimed at where it stays.
    fingers.Wait(IdentificationItemClawMachine::kPresentTime);
    if (!ball) {
        error = machine.gameObject()->name + " set no prize out";
        return false;
    }
    const Vector3 front = ball->transform()->position() + machine.transform()->rotation() * Vector3(0, 0, -4);
    if (!fingers.WalkTo(front, 0.6f, error) || !fingers.Use(ball->gameObject(), error)) return false;
    fingers.Wait(BallClawMachine::kLidTime + 0.2f);
    if (fingers.Trace())
        *fingers.Trace() << "  opened " << ball->gameObject()->name << ": " << ball->gameObject()->tag
                         << ", prize under "
                         << (ball->itemInBall ? ball->itemInBall->transform()->parent()->gameObject()->name
                                              : "-")
                         << "\n";
    if (!ball->itemInBall) return true;
    if (!fingers.Use(ball->itemInBall->gameObject(), error)) return false;
    fingers.Wait(0.6f);
    return true;
}
}  // namespace

bool SolveClawMachine(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* machine = target->GetComponent<ClawMachine>();
    if (!machine || !machine->Claw || !machine->identificationItemClawMachine) {
        error = "no claw machine at " + target->name;
        return false;
    }
    // Already in, the machine is played on from where it is, from the front as the arrows
    // are chosen.
    if (!machine->canPlayMinigame()) {
        if (!fingers.Use(machine->gameObject(), error)) return false;
        fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    }
    auto* hud = dynamic_cast<HUD*>(machine->minigameInMap.get());
    if (!hud || !machine->canPlayMinigame()) {
        error = target->name + "'s HUD did not come up";
        return false;
    }
    if (machine->GetCam2Active()) {
        if (!fingers.Tap(hud->btnChangeCam.get(), error)) return false;
        fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    }
    while (!machine->isMinigameComplete) {
        if (fingers.Lost() || !machine->canPlayMinigame()) {
            error = target->name + ": the time ran out before a prize came through the chute";
            return false;
        }
        engine::GameObject* prize = PrizeToGrab(*machine);
        if (!prize) {
            error = target->name + " has no prize left to grab";
            return false;
        }
        if (!Grab(fingers, *machine, *hud, prize, error)) return false;
        if (fingers.Trace())
            *fingers.Trace() << "  a grab: " << (machine->isMinigameComplete ? "won" : "missed") << "\n";
    }
    fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    return TakePrize(fingers, *machine, error);
}

kit::Reading ReadClawMachine(ClawMachine& machine, const std::string& name) {
    auto* hud = dynamic_cast<MiniGameClawMachine*>(machine.minigameInMap.get());
    if (name == "at" && machine.Claw) {
        const engine::Vector3 at = machine.Claw->localPosition();
        return engine::Json::Tree::array({at.x, at.y, at.z});
    }
    if (name == "phase") return hud ? hud->GrabPhase() : "idle";
    if (name == "left") return hud ? hud->SecondsLeft() : 0.0f;
    if (name == "label") return hud && hud->txtTimeCountDown ? hud->txtTimeCountDown->text : "";
    return std::nullopt;
}

}  // namespace content::minigames
