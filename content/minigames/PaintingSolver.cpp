#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/Painting.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/ArrangePictures/ArrangePictures.h"
#include "game/minigames/ArrangePictures/PiecePainting.h"

namespace content::minigames {
namespace {
// Frames a drag takes from the piece to its outline, as a finger moves.
constexpr int kDragFrames = 14;
constexpr int kTries = 3;

// Where the middle of `piece`'s collider is drawn; false when it is not in front of the view.
bool Drawn(const PiecePainting& piece, engine::Vector2& screen) {
    engine::Camera* eyes = engine::Camera::main();
    auto* box = piece.GetComponent<engine::Collider>();
    if (!eyes || !box) return false;
    const engine::Vector3 at = eyes->WorldToScreenPoint(box->bounds().center);
    screen = {at.x, at.y};
    return at.z > 0;
}

// A finger down on the piece where it is drawn, moved onto the outline and lifted there.
bool Drag(kit::Fingers& fingers, const PiecePainting& piece, const PiecePainting& outline,
          std::string& error) {
    engine::Vector2 from, to;
    if (!Drawn(piece, from) || !Drawn(outline, to)) {
        error = "no view of " + piece.gameObject()->name;
        return false;
    }
    const int finger = fingers.Press(from);
    for (int f = 1; f <= kDragFrames; ++f)
        fingers.Slide(finger, engine::Vector2::Lerp(from, to, static_cast<float>(f) / kDragFrames));
    fingers.Lift(finger);
    return true;
}
}  // namespace

bool SolveArrangePictures(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* game = target->GetComponent<ArrangePictures>();
    if (!game) {
        error = "no painting at " + target->name;
        return false;
    }
    if (!game->canPlayMinigame()) {
        if (!fingers.Use(game->gameObject(), error)) return false;
        fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    }
    if (!game->canPlayMinigame()) {
        error = target->name + " did not open";
        return false;
    }
    // Pieces and outlines are numbered alike by their lists: each piece onto the outline of
    // its own place; a drag a hint window took is made again.
    for (size_t i = 0; i < game->lstPiecePainting.size() && !game->isMinigameComplete; ++i) {
        PiecePainting* piece = game->lstPiecePainting[i].get();
        PiecePainting* outline =
            i < game->lstShadowPiecePainting.size() ? game->lstShadowPiecePainting[i].get() : nullptr;
        if (!piece || !outline) continue;
        for (int tries = 0; piece->shadowOfPiecePainting.get() != outline && !game->isMinigameComplete;
             ++tries) {
            if (tries == kTries || !game->canPlayMinigame()) {
                error = target->name + ": " + piece->gameObject()->name + " would not go onto its place";
                return false;
            }
            if (!Drag(fingers, *piece, *outline, error)) return false;
        }
    }
    // The win leaves the view; the code comes up behind the frame.
    fingers.Wait(MiniGameInMap::kChangeCamTime + 0.2f);
    if (!game->isMinigameComplete || !fingers.StickShowing()) {
        error = target->name + " was not won with every piece in its place";
        return false;
    }
    return true;
}

kit::Reading ReadArrangePictures(ArrangePictures& painting, const std::string& name) {
    if (name == "placed") return painting.PlacedPieces();
    if (name == "pieces") return static_cast<int>(painting.lstPiecePainting.size());
    if (name == "code") return painting.passwordHidden && painting.passwordHidden->activeSelf();
    return std::nullopt;
}

}  // namespace content::minigames
