/*
 * Plays the pivot table from start to finish with simulated fingers, and answers questions about
 * its state by name. Solving opens the table if it is not open yet, drags the loose rings home
 * while the table is in its drag phase, then taps them round one after another. Touches land on
 * points projected through the main camera, so each stage waits slightly longer than the matching
 * game time before the next begins. A step that fails leaves a sentence in `error` and returns
 * false, which ends the solve at once.
 */
#include <cmath>
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/PivotTable.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/minigames/PivotTable/PivotTable.h"
#include "game/minigames/PivotTable/Ring.h"
#include "game/minigames/PivotTable/RingSignal.h"
#include "game/minigames/PivotTable/ShadowRing.h"

namespace content::minigames {
namespace {
using engine::Vector2;
using engine::Vector3;

// A drag takes this many frames from the ring to its outline.
constexpr int kDragFrames = 24;
// A turn takes half a second; the next tap waits it out.
constexpr float kTurnWait = Ring::kTurnTime + 0.1f;
// Six turns of a sixth bring a ring back to its first angle, so further taps would only repeat
// angles already tried.
constexpr int kTurnsRound = 6;

Vector2 OnScreen(Vector3 world) {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Pairs by id, not by place in the list: the outline's `idShadowRing` must equal the ring's
// `idBlock`. Null when none matches, which `Carry` reports as an error.
ShadowRing* SlotOf(PivotTable* table, const Ring* ring) {
    for (const auto& slot : table->shadowRingList)
        if (slot && slot->idShadowRing == ring->idBlock) return slot.get();
    return nullptr;
}

Ring* RingOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<Ring>() : nullptr;
}

// One lit mark is enough. Neighbours later in the list may still stand at wrong angles and keep
// this ring's other marks dark.
bool AnyLit(const Ring* ring) {
    for (const auto& mark : ring->lstRingSignal)
        if (mark && mark->isSignal) return true;
    return false;
}

// Every carried ring from where it is drawn onto where its outline is drawn.
bool Carry(kit::Fingers& fingers, PivotTable* table, std::string& error) {
    for (const auto& go : table->lstRing) {
        Ring* ring = RingOf(go);
        if (!ring || ring->idBlock == 0) continue;
        ShadowRing* slot = SlotOf(table, ring);
        if (!slot) {
            error = ring->gameObject()->name + " has no outline";
            return false;
        }
        // A ring already home is skipped, so a half-filled table can be played on.
        if (slot->checkLocationCorrect) continue;
        const Vector2 from = OnScreen(ring->transform()->position());
        const Vector2 to = OnScreen(slot->transform()->position());
        const int finger = fingers.Press(from);
        // The last step is 24/24, so the finger is exactly on the outline when it lifts.
        for (int i = 1; i <= kDragFrames; ++i)
            fingers.Slide(finger, from + (to - from) * (static_cast<float>(i) / kDragFrames));
        fingers.Lift(finger);
        if (!slot->checkLocationCorrect) {
            error = ring->gameObject()->name + " did not go into its outline";
            return false;
        }
    }
    return true;
}

// Each ring tapped, as a player watches its marks, until they light where it meets the brass
// ring: no mark of a ring at a wrong angle meets its partner.
bool Turn(kit::Fingers& fingers, PivotTable* table, std::string& error) {
    for (const auto& go : table->lstRing) {
        Ring* ring = RingOf(go);
        if (!ring || ring->idBlock == 0) continue;
        // The marks are checked before each tap, so a ring that already fits is not turned away
        // from its angle.
        for (int turn = 0; turn < kTurnsRound && !AnyLit(ring); ++turn) {
            if (table->isMinigameComplete) return true;
            fingers.TapScreen(OnScreen(ring->transform()->position()));
            fingers.Wait(kTurnWait);
        }
        if (!AnyLit(ring) && !table->isMinigameComplete) {
            error = ring->gameObject()->name + " lit no marks in a whole turn round";
            return false;
        }
    }
    return true;
}
}  // namespace

bool SolvePivotTable(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* table = target->GetComponentInChildren<PivotTable>();
    if (!table) {
        error = "no pivot table at " + target->name;
        return false;
    }
    // Already at the table (a scenario that stopped to look) it plays on from there.
    if (!table->canPlayMinigame()) {
        if (!fingers.Use(table->gameObject(), error)) return false;
        fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    }
    if (!table->canPlayMinigame()) {
        error = target->name + " did not open";
        return false;
    }
    // In the rotate phase there is nothing left to carry, and the solver goes straight to the
    // taps.
    if (table->GetStatePivotTable() == StatePivotTable::Drag) {
        if (!Carry(fingers, table, error)) return false;
        fingers.Wait(PivotTable::kPhaseBlock + 0.1f);
    }
    if (!Turn(fingers, table, error)) return false;
    fingers.Wait(MiniGameInMap::kChangeCamTime + 0.2f);
    if (!table->isMinigameComplete) {
        error = target->name + " was not won with every ring lit";
        return false;
    }
    return true;
}

kit::Reading ReadPivotTable(PivotTable& table, const std::string& name) {
    if (name == "phase") return table.GetStatePivotTable() == StatePivotTable::Rotate ? "rotate" : "drag";
    if (name == "lit") return table.LitSignals();
    if (name == "placed") {
        int placed = 0;
        for (const auto& slot : table.shadowRingList) placed += slot && slot->checkLocationCorrect ? 1 : 0;
        return placed;
    }
    for (size_t i = 0; i < table.lstRing.size(); ++i) {
        const Ring* ring = RingOf(table.lstRing[i]);
        // Rounding follows the clamp, so 359.7 reads as 360 and not 0. A name that matches no ring
        // falls through to `nullopt`.
        if (ring && name == "ring" + std::to_string(i))
            return std::round(CalculationExtensions::Clamp0360(ring->transform()->localEulerAngles().y));
    }
    return std::nullopt;
}

}  // namespace content::minigames
