#include <cmath>
#include <string>
#include <vector>

#include "content/kit/Solvers.h"
#include "content/minigames/ThrowBasketball.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/minigames/ThrowBasketball/BasketballScoring.h"
#include "game/minigames/ThrowBasketball/Cannon.h"
#include "game/minigames/ThrowBasketball/MiniGameThrowBasketball.h"
#include "game/minigames/ThrowBasketball/ProjectileThrow.h"
#include "game/minigames/ThrowBasketball/ThrowBasketball.h"
#include "game/minigames/ThrowBasketball/TrajectoryPredictor.h"

namespace content::minigames {
namespace {
using engine::Vector3;

// A steep pitch, so a ball drops into the ring rather than skimming its edge.
constexpr float kPitch = 64;
constexpr float kPitchTolerance = 0.3f;
// Far beyond any miss, for a line that never comes down through the ring's plane.
constexpr float kFar = 1000;
// The longest a duel runs: ten turns and a few decisive ones, 13 s each.
constexpr float kDuelSeconds = 30 * 13;

engine::EventTrigger* Control(MiniGameThrowBasketball* hud, const std::string& name) {
    for (auto* trigger : hud->gameObject()->GetComponentsInChildren<engine::EventTrigger>(true))
        if (trigger->gameObject()->name == name) return trigger;
    return nullptr;
}

// How far past the basket (negative: short of it), along the ground from the launcher, the
// line drawn on the screen comes down through the ring's plane.
float Overshoot(const engine::LineRenderer& line, Vector3 launcher, Vector3 basket) {
    const auto& points = line.positions();
    auto along = [&](Vector3 p) { return std::hypot(p.x - launcher.x, p.z - launcher.z); };
    const float target = along(basket);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = points[i - 1], b = points[i];
        if (a.y >= basket.y && b.y < basket.y) {
            const float t = (a.y - basket.y) / (a.y - b.y);
            return along(a + (b - a) * t) - target;
        }
    }
    if (points.empty()) return -kFar;
    return along(points.back()) > target && points.back().y > basket.y ? kFar : -kFar;
}

bool Tilt(kit::Fingers& fingers, ThrowBasketball* duel, MiniGameThrowBasketball* hud, std::string& error) {
    auto pitch = [&] {
        const float x = duel->Cannon->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    };
    const float off = kPitch - pitch();
    if (std::abs(off) <= kPitchTolerance) return true;
    const int finger = fingers.Hold(Control(hud, off > 0 ? "btnTiltUp" : "btnTiltDown"), error);
    if (finger < 0) return false;
    for (int frame = 0; frame < 600 && std::abs(kPitch - pitch()) > kPitchTolerance; ++frame) {
        if ((kPitch - pitch()) * off < 0) break;  // past it
        fingers.Frame();
    }
    fingers.Lift(finger);
    return true;
}

// One turn: the barrel tilted, the shoot button held until the drawn line comes down through
// the ring (the next frame's would be further off), then let go.
bool Shoot(kit::Fingers& fingers, ThrowBasketball* duel, MiniGameThrowBasketball* hud, std::string& error) {
    if (!Tilt(fingers, duel, hud, error)) return false;
    ProjectileThrow* thrower = duel->ProjectileThrow.get();
    engine::LineRenderer* line = thrower ? thrower->trajectoryPredictor->trajectoryLine.get() : nullptr;
    engine::Transform* basket = duel->cannonMonster ? duel->cannonMonster->GetTarget() : nullptr;
    if (!line || !basket) {
        error = duel->gameObject()->name + " has no preview line or no basket";
        return false;
    }
    const int finger = fingers.Hold(Control(hud, "btnShoot"), error);
    if (finger < 0) return false;
    const Vector3 from = thrower->transform()->position();
    float last = Overshoot(*line, from, basket->position());
    for (int frame = 0; frame < 10 * 60; ++frame) {
        fingers.Frame();
        const float now = Overshoot(*line, from, basket->position());
        const bool crossing = std::abs(now) < kFar && std::abs(last) < kFar;
        const float next = now + (now - last);
        last = now;
        // The gauge's next step would carry the line further off than this one.
        if (crossing && (now * next <= 0 || std::abs(now) < 0.05f) && std::abs(now) <= std::abs(next)) break;
    }
    fingers.Lift(finger);
    if (std::ostream* trace = fingers.Trace())
        *trace << "  shot at pitch " << duel->Cannon->localEulerAngles().x << ", force " << thrower->force
               << ", the line " << last << " past the basket\n";
    return true;
}
}  // namespace

bool SolveThrowBasketball(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* duel = target->GetComponentInChildren<ThrowBasketball>();
    if (!duel) {
        error = "no basketball duel at " + target->name;
        return false;
    }
    // Already in, the duel is played on from where it is.
    if (!duel->canPlayMinigame()) {
        if (!fingers.Use(duel->gameObject(), error)) return false;
        fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    }
    auto* hud = duel->minigameInMap
                    ? duel->minigameInMap->gameObject()->GetComponent<MiniGameThrowBasketball>()
                    : nullptr;
    if (!hud || !duel->canPlayMinigame()) {
        error = target->name + "'s HUD did not come up";
        return false;
    }
    int turns = 0;
    for (int frame = 0; frame < static_cast<int>(kDuelSeconds * 60); ++frame) {
        if (duel->isMinigameComplete) {
            if (std::ostream* trace = fingers.Trace()) *trace << "  the duel won in " << turns << " shots\n";
            fingers.Wait(MiniGameInMap::kChangeCamTime + 0.2f);
            return true;
        }
        if (fingers.Lost() || duel->State() != MiniGameState::Playing) {
            error = target->name + " was lost";
            return false;
        }
        if (!hud->objControlCannon->activeSelf() || hud->shooting) {
            fingers.Frame();
            continue;
        }
        if (!Shoot(fingers, duel, hud, error)) return false;
        ++turns;
    }
    error = target->name + " was still undecided";
    return false;
}

kit::Reading ReadThrowBasketball(ThrowBasketball& duel, const std::string& name) {
    const BasketballScoring* scoring = duel.basketballScoring.get();
    auto* hud = duel.minigameInMap ? duel.minigameInMap->gameObject()->GetComponent<MiniGameThrowBasketball>()
                                   : nullptr;
    if (name == "you" && scoring) return scoring->GetScorePlayer();
    if (name == "monster" && scoring) return scoring->GetScoreMonster();
    if (name == "turn" && hud && hud->txtNumberRound) return hud->txtNumberRound->text;
    if (name == "whose" && hud && hud->txtTurn) return hud->txtTurn->text;
    if (name == "gauge" && hud) return hud->GaugeFill();
    return std::nullopt;
}

}  // namespace content::minigames
