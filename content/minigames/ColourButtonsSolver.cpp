/*
 * Plays the colour buttons by pressing each one until its colour matches the square of the same
 * index in the picture. The colours are read from the materials being shown, not from a stored
 * answer, and the buttons' "Items" tag tells whether the set is still waiting to be played.
 */
#include <cmath>
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/PuzzleKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/ColourButtons/ChangeColorAsPictures.h"

namespace content::minigames {
namespace {
engine::Color Shown(const engine::Transform* part) {
    auto* mesh = part ? part->gameObject()->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
    return mesh && mesh->material ? mesh->material->color : engine::Color::clear();
}
bool Same(engine::Color a, engine::Color b) {
    // The three channel differences are summed and alpha is left out: 0.01 off in one channel
    // still matches, while 0.01 off in each of the three makes 0.03 and does not.
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.02f;
}
}  // namespace

// Each button pressed on until it shows its square's colour in the picture beside them, as a
// player compares the two; the set opens once the last is right.
bool SolveColourButtons(kit::Fingers& fingers, engine::GameObject* root, std::string& error) {
    auto* game = root->GetComponent<ChangeColorAsPictures>();
    if (!game) {
        error = "no colour buttons at " + root->name;
        return false;
    }
    for (size_t i = 0; i < game->lstBtnChangeColor.size(); ++i) {
        BtnChangeColor* button = game->lstBtnChangeColor[i].get();
        const engine::Transform* square = root->transform()->Find("Picture/Square " + std::to_string(i));
        if (!button || !square) {
            error = root->name + " has no button or square " + std::to_string(i);
            return false;
        }
        // The bound keeps a button that never matches from holding the solver forever: with four
        // colours it is pressed at most five times, and the tag check after the loops judges the
        // result.
        for (size_t press = 0; press <= button->color.size(); ++press) {
            if (!button->gameObject()->CompareTag("Items") || Same(Shown(button->transform()), Shown(square)))
                break;
            if (!fingers.Use(button->gameObject(), error)) return false;
            fingers.Wait(0.6f);
        }
    }
    if (game->lstBtnChangeColor.empty() || game->lstBtnChangeColor[0]->gameObject()->CompareTag("Items")) {
        error = root->name + " did not open with every button on its picture's colour";
        return false;
    }
    return true;
}

}  // namespace content::minigames
