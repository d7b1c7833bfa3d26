/*
 * Moves a button on to its next colour at each press, then asks its set whether all buttons are
 * right. If they are, the set calls EndGame on this button before the press returns.
 */
#include "game/minigames/ColourButtons/BtnChangeColor.h"

#include <string>

#include "engine//core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/minigames/ColourButtons/ChangeColorAsPictures.h"

void BtnChangeColor::Awake() {
    Items::Awake();
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
}

void BtnChangeColor::InteractItem() {
    Items::InteractItem();
    AudioManager::PlaySoundOne("Button3D");
    // With five colours the presses go 0, 1, 2, 3, 0; index 4, the solved colour, is left out.
    idBtn = NextIndex(idBtn, color.size());
    ChangeColor(idBtn);
    if (changeColorAsPictures) changeColorAsPictures->CorrectFullBtn();
}

void BtnChangeColor::ChangeColor(int id) {
    if (id < 0 || static_cast<size_t>(id) >= color.size()) {
        engine::Log::Error(gameObject()->name + ": a colour button has no colour " + std::to_string(id) +
                           " (it has " + std::to_string(color.size()) + ")");
        return;
    }
    if (meshRenderer && meshRenderer->material)
        meshRenderer->material->color = color[static_cast<size_t>(id)];
}

void BtnChangeColor::EndGame() {
    ObjectExtensions::SetTagObject(gameObject(), "Untagged");
    // `idBtn` is not touched, so the button still counts as correct.
    if (!color.empty()) ChangeColor(static_cast<int>(color.size()) - 1);
}
