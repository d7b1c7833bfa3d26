/*
 * Plays the paper duel by tapping SMASH ahead of time and reads its state by name. A tap takes
 * some frames to land, so each throw runs the arrow's sweep forward by the expected delay and taps
 * when it will be in the strong band. The delay really seen is handed back and used for the next
 * throw, so the timing corrects itself as the duel goes on.
 */
#include <ostream>
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/SmashPaper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/minigames/SmashPaper/MinigameSmashPaper.h"
#include "game/minigames/SmashPaper/SmashPaper.h"

namespace content::minigames {
namespace {
using Hud = MinigameSmashPaper;

// The longest a duel runs: its rounds and a run of deciding ones, about 13 s each.
constexpr float kDuelSeconds = 40 * 13;
// The highest of the three strengths 1, 3 and 9 that StrengthBand can answer.
constexpr int kStrong = 9;

// Where the arrow will be `frames` frames on, sweeping `way` (-1 left, 1 right) from `x`, as
// the HUD sweeps it.
float Ahead(const Hud& hud, float x, int way, int frames) {
    // Turning costs a frame: at or past the edge the arrow only changes way and moves on the next
    // frame. It may also overshoot, as the test comes before the step: with a range of 300 and a
    // speed of 7, 298 goes to 305 and then turns.
    for (int i = 0; i < frames; ++i) {
        if (way < 0) {
            if (x > -Hud::kArrowRange)
                x -= hud.speedArrow;
            else
                way = 1;
        } else {
            if (x < Hud::kArrowRange)
                x += hud.speedArrow;
            else
                way = -1;
        }
    }
    return x;
}
}  // namespace

int ThrowInBand(kit::Fingers& fingers, MinigameSmashPaper* hud, int band, int lag, std::string& error) {
    // The way the arrow goes is told from two readings, so one frame has to pass before the first
    // decision.
    float last = hud->GetPosXArrow();
    fingers.Frame();
    // Twenty seconds at 60 frames each, enough for many sweeps before giving up.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        const float x = hud->GetPosXArrow();
        const int way = x < last ? -1 : 1;
        last = x;
        // A frame either way of the lag still lands in the band, for a first tap whose lag is
        // not known yet.
        if (Hud::StrengthBand(Ahead(*hud, x, way, lag)) == band &&
            Hud::StrengthBand(Ahead(*hud, x, way, lag + 1)) == band) {
            if (!fingers.Tap(hud->btnSmashPaper.get(), error)) return -1;
            const float stopped = hud->GetPosXArrow();
            // Replays the sweep from where the arrow was at the tap until it matches where it
            // stopped. The replay takes the HUD's own steps one by one, so the exact comparison
            // can hold. With no match within 4 frames the old lag is kept.
            for (int f = 0; f <= 4; ++f)
                if (Ahead(*hud, x, way, f) == stopped) return f;
            return lag;
        }
        fingers.Frame();
    }
    error = "the arrow never came into the band of strength " + std::to_string(band);
    return -1;
}

bool SolveSmashPaper(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* duel = target->GetComponentInChildren<SmashPaper>();
    if (!duel) {
        error = "no paper duel at " + target->name;
        return false;
    }
    // Already in the duel (a scenario that stopped to look) it plays on from there.
    if (!duel->canPlayMinigame()) {
        if (!fingers.Use(duel->gameObject(), error)) return false;
        fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    }
    // Looked up after going in and waiting, since the HUD and the right to play are both needed
    // from here on.
    auto* hud = duel->minigameInMap ? duel->minigameInMap->gameObject()->GetComponent<Hud>() : nullptr;
    if (!hud || !duel->canPlayMinigame()) {
        error = target->name + "'s HUD did not come up";
        return false;
    }
    int lag = 1, throws = 0;
    for (int frame = 0; frame < static_cast<int>(kDuelSeconds * 60); ++frame) {
        // A win is tested first, because a finished duel may no longer be in the Playing state and
        // would then be reported as lost.
        if (duel->isMinigameComplete) {
            if (std::ostream* trace = fingers.Trace())
                *trace << "  the duel won " << hud->scorePlayer << " to " << hud->scoreMonster << " in "
                       << throws << " throws\n";
            fingers.Wait(MiniGameInMap::kChangeCamTime + 0.2f);
            return true;
        }
        if (fingers.Lost() || duel->State() != MiniGameState::Playing) {
            error = target->name + " was lost " + std::to_string(hud->scorePlayer) + " to " +
                    std::to_string(hud->scoreMonster);
            return false;
        }
        engine::Button* smash = hud->btnSmashPaper.get();
        // No tap is taken during a throw or the monster's turn, so these frames are simply let
        // pass.
        if (!smash || !smash->interactable() || !smash->gameObject()->activeInHierarchy()) {
            fingers.Frame();
            continue;
        }
        // Starts from a guess of 1 and is replaced by each throw's measured delay. A negative
        // answer means no throw was made, and the reason is already in `error`.
        lag = ThrowInBand(fingers, hud, kStrong, lag, error);
        if (lag < 0) return false;
        ++throws;
    }
    error = target->name + " was still undecided";
    return false;
}

// Every reading comes through the HUD, so without one there is no answer, not even for "turn".
kit::Reading ReadSmashPaper(SmashPaper& duel, const std::string& name) {
    auto* hud = duel.minigameInMap ? duel.minigameInMap->gameObject()->GetComponent<Hud>() : nullptr;
    if (!hud) return std::nullopt;
    if (name == "you") return hud->scorePlayer;
    if (name == "monster") return hud->scoreMonster;
    if (name == "round" && hud->txtNumRound) return hud->txtNumRound->text;
    if (name == "deciding") return hud->Deciding();
    if (name == "arrow") return hud->GetPosXArrow();
    if (name == "band") {
        const int band = Hud::StrengthBand(hud->GetPosXArrow());
        return band == 9 ? "strong" : band == 3 ? "middling" : "weak";
    }
    if (name == "turn") {
        if (duel.State() != MiniGameState::Playing) return "over";
        const engine::Button* smash = hud->btnSmashPaper.get();
        // The same test the solver makes before a throw, so "player" is read just when it would
        // tap.
        return smash && smash->interactable() && smash->gameObject()->activeInHierarchy() ? "player"
                                                                                          : "waiting";
    }
    return std::nullopt;
}

}  // namespace content::minigames
