#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/MiniGameInMap.h"

class PiecePainting;

// The painting: its pieces lie loose beside a frame showing their outlines; once every piece
// rests on its own outline the hidden code shows. Backing out leaves the pieces where they lie.
class ArrangePictures : public MiniGameInMap {
  public:
    std::vector<engine::Ref<PiecePainting>> lstPiecePainting;
    std::vector<engine::Ref<PiecePainting>> lstShadowPiecePainting;
    engine::Ref<engine::GameObject> passwordHidden;

    // Pieces and outlines are numbered by their places in their lists.
    void SetIdShadowAndPiecePainting();
    bool GetCanPlayMinigame() const { return canPlayMinigame(); }
    void ActiveTutorialGame(bool state) { ActiveTutorialsInMinigame(state); }
    int PlacedPieces() const;

  protected:
    void Start() override;
    void InteractItem() override;
    // A win only once, with every piece on its outline.
    bool Takes(Step step) override;
    void OnWin() override;
    void OnBack() override;
};
