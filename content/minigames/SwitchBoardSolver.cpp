#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/PuzzleKit.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/ElectricalConnection/ElectricalConnection.h"

namespace content::minigames {

// The switches pressed in the board's order, each once it has lit the last; the display then
// reads "Pass".
bool SolveSwitchBoard(kit::Fingers& fingers, engine::GameObject* root, std::string& error) {
    auto* board = root->GetComponent<ElectricalConnection>();
    if (!board) {
        error = "no switch board at " + root->name;
        return false;
    }
    for (const auto& repair : board->lstElectricalRepair) {
        if (!repair || !fingers.Use(repair->gameObject(), error)) return false;
        fingers.Wait(0.6f);
    }
    if (!board->txtCheckWrondAndPass || board->txtCheckWrondAndPass->text != "Pass") {
        error = root->name + " did not read Pass";
        return false;
    }
    return true;
}

}  // namespace content::minigames
