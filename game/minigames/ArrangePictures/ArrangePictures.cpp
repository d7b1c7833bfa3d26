/*
 * Runs the painting puzzle from the map: numbers the pieces and outlines, opens the HUD, decides
 * when a win counts and tidies up on leaving. Pieces report their own placement, and the win check
 * counts them afresh each time instead of keeping a tally.
 */
#include "game/minigames/ArrangePictures/ArrangePictures.h"

#include <algorithm>

#include "game/kernel/ObjectExtensions.h"
#include "game/minigames/ArrangePictures/MinigameArrangePictures.h"
#include "game/minigames/ArrangePictures/PiecePainting.h"

void ArrangePictures::Start() {
    MiniGameInMap::Start();
    SetIdShadowAndPiecePainting();
}

void ArrangePictures::SetIdShadowAndPiecePainting() {
    // The piece and the outline at the same index get the same number, and a drop compares these
    // numbers, so both lists must be in matching order.
    for (size_t i = 0; i < lstPiecePainting.size(); ++i)
        if (lstPiecePainting[i]) lstPiecePainting[i]->idPiecePainting = static_cast<int>(i);
    for (size_t i = 0; i < lstShadowPiecePainting.size(); ++i)
        if (lstShadowPiecePainting[i]) lstShadowPiecePainting[i]->idPiecePainting = static_cast<int>(i);
}

void ArrangePictures::InteractItem() {
    // Its glow would wash over the pieces while they are played with.
    StopHighlight();
    engine::Ref<ArrangePictures> self(this);
    EnterWithHud<MinigameArrangePictures>([self] {
        if (self) self->ActiveTutorialGame(true);
    });
}

int ArrangePictures::PlacedPieces() const {
    return static_cast<int>(
        std::count_if(lstPiecePainting.begin(), lstPiecePainting.end(),
                      [](const auto& p) { return p && p->GetHaveShadowOfPiecePainting(); }));
}

bool ArrangePictures::Takes(Step step) {
    if (step != Step::Win) return true;
    // Without the empty check, a painting with no pieces would pass as 0 == 0. A null entry adds
    // to the size but never to the placed count, so it would block the win.
    return !isMinigameComplete && !lstPiecePainting.empty() &&
           PlacedPieces() == static_cast<int>(lstPiecePainting.size());
}

void ArrangePictures::OnWin() {
    HideSuggest();
    OutMiniGame(nullptr);
    ObjectExtensions::ActiveObj(passwordHidden, true);
}

void ArrangePictures::OnBack() {
    engine::Ref<ArrangePictures> self(this);
    OutMiniGame([self] {
        if (self) self->SetBoxCollider(true);
    });
}
