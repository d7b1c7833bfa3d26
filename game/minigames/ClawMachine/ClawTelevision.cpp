/*
 * Rewrites the television's text and colour every frame from the state of the claw machine.
 * Showing chooses the text and keeps nothing between calls, so the screen follows a reset or a win
 * without being told.
 */
#include "game/minigames/ClawMachine/ClawTelevision.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/minigames/ClawMachine/ClawMachine.h"
#include "game/minigames/ClawMachine/MiniGameClawMachine.h"

namespace {
const engine::Color kPhosphor = engine::Color::FromBytes(170, 255, 190);
const engine::Color kAlarm = engine::Color::FromBytes(255, 40, 30);
}  // namespace

std::string ClawTelevision::Showing() const {
    const ClawMachine* m = machine.get();
    if (!m) return "";
    // Tested first because a won machine that was played is "Untagged" too and would otherwise
    // read as lost.
    if (m->isMinigameComplete) return kWon;
    if (m->canPlayMinigame())
        if (auto* hud = dynamic_cast<const MiniGameClawMachine*>(m->minigameInMap.get()))
            return CalculationExtensions::IntoTimeCountDownLimitedMinues(hud->SecondsLeft());
    return m->gameObject()->CompareTag("Untagged") ? kLost : kIdle;
}

void ClawTelevision::OnUpdate() {
    engine::TextLabel* label = screen.get();
    if (!label) return;
    label->text = Showing();
    const ClawMachine* m = machine.get();
    const auto* hud = m ? dynamic_cast<const MiniGameClawMachine*>(m->minigameInMap.get()) : nullptr;
    // This includes the test for a HUD, so SecondsLeft below is reached only with a valid pointer.
    // The limit itself counts as red.
    const bool counting = m && m->canPlayMinigame() && hud;
    label->color = (counting && hud->SecondsLeft() <= MiniGameClawMachine::kRedFrom) || label->text == kLost
                       ? kAlarm
                       : kPhosphor;
}
