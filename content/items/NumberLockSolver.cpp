#include <string>

#include "content/items/LockTemplates.h"
#include "content/kit/Solvers.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/LockPassword.h"

namespace content::items {

// The code as the lock's clues show it (the code itself when it has fewer clues than digits),
// each digit's keypad button aimed at and pressed, then "PASS" waited for.
bool SolveNumberLock(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* lock = target->GetComponent<LockPassword>();
    if (!lock) {
        error = "no number lock at " + target->name;
        return false;
    }
    std::string code;
    for (const auto& clue : lock->lstTextNumber)
        if (engine::TextLabel* label = clue.get()) code += label->text;
    if (static_cast<int>(code.size()) < lock->numberPress) code = lock->textCode;
    for (char c : code) {
        const size_t digit = static_cast<size_t>(c - '0');
        if (c < '0' || c > '9' || digit >= lock->lstNumberPass.size() || !lock->lstNumberPass[digit]) {
            error = lock->gameObject()->name + " has no button for " + std::string(1, c);
            return false;
        }
        if (!fingers.Use(lock->lstNumberPass[digit]->gameObject(), error)) return false;
    }
    // The display says how it went, as a player reads it.
    auto shows = [lock](const char* text) { return lock->textMeshCode && lock->textMeshCode->text == text; };
    for (int f = 0; f < 3 * 60 && !shows(LockPassword::kPass); ++f) fingers.Frame();
    if (!shows(LockPassword::kPass)) {
        error = lock->gameObject()->name + " did not take the code " + code;
        return false;
    }
    return true;
}

}  // namespace content::items
