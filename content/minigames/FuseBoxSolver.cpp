/*
 * Plays the fuse box through its own controls (use it, wait for the view, tap the live fuse) and
 * then checks that the game counts itself won; a separate reader reports how far the door has
 * turned.
 */
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/FuseBox.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/FuseBox/FuseBox.h"
#include "game/minigames/FuseBox/MiniGameFuseBox.h"

namespace content::minigames {

bool SolveFuseBox(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* box = target->GetComponentInChildren<FuseBox>();
    if (!box) {
        error = "no fuse box at " + target->name;
        return false;
    }
    if (!fingers.Use(box->gameObject(), error)) return false;
    // The HUD comes up once the view has come to the box.
    fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    auto* hud =
        box->minigameInMap ? box->minigameInMap->gameObject()->GetComponent<MiniGameFuseBox>() : nullptr;
    // The cast turns a negative liveFuse into a huge number, so one comparison refuses both -1 and
    // an index past the last button before the list is read.
    if (!hud || !box->canPlayMinigame() || static_cast<size_t>(box->liveFuse) >= hud->lstBtnFuse.size()) {
        error = target->name + "'s HUD did not come up";
        return false;
    }
    if (!fingers.Tap(hud->lstBtnFuse[static_cast<size_t>(box->liveFuse)].get(), error)) return false;
    fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    if (!box->isMinigameComplete) {
        error = target->name + " was not won by its live fuse";
        return false;
    }
    return true;
}

// An unknown name, or a box with no door, gives no reading.
kit::Reading ReadFuseBox(FuseBox& box, const std::string& name) {
    if (name == "door" && box.door) return box.door->localEulerAngles().y;
    return std::nullopt;
}

}  // namespace content::minigames
