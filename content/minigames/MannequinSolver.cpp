#include <cmath>
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/Mannequin.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/AssembleMannequin/AssembleMannequin.h"
#include "game/minigames/AssembleMannequin/BodyPartsMannequin.h"

namespace content::minigames {
namespace {
// The most a finger moves in one frame of a swipe, in pixels.
constexpr float kStepPixels = 6;
constexpr int kTries = 3;

// A finger down on the limb where it is drawn, moved along the limb's swing axis until the
// swing has come to `swing` (the count before its sign), and lifted.
bool Swipe(kit::Fingers& fingers, const BodyPartsMannequin& limb, float swing, std::string& error) {
    engine::Camera* eyes = engine::Camera::main();
    auto* box = limb.GetComponent<engine::Collider>();
    if (!eyes || !box) {
        error = "no view of " + limb.gameObject()->name;
        return false;
    }
    const engine::Vector3 drawn = eyes->WorldToScreenPoint(box->bounds().center);
    engine::Vector2 at{drawn.x, drawn.y};
    const float perPixel = limb.rotationSpeed * engine::InputSystem::kMouseAxisScale;
    float pixels = (swing - limb.tempRotBodyParts.z) / perPixel;
    const engine::Vector2 axis = limb.rotX ? engine::Vector2{1, 0} : engine::Vector2{0, 1};
    const int finger = fingers.Press(at);
    while (std::abs(pixels) > 0.01f) {
        const float step = std::abs(pixels) > kStepPixels ? std::copysign(kStepPixels, pixels) : pixels;
        at = at + axis * step;
        pixels -= step;
        fingers.Slide(finger, at);
    }
    fingers.Lift(finger);
    // The mark hears the limb at the next physics step.
    fingers.Wait(0.1f);
    return true;
}
}  // namespace

bool SolveAssembleMannequin(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* game = target->GetComponent<AssembleMannequin>();
    if (!game) {
        error = "no mannequin at " + target->name;
        return false;
    }
    if (!game->canPlayMinigame() && !game->IsMinigameComplete()) {
        if (!fingers.Use(game->gameObject(), error)) return false;
        fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
    }
    // Each limb swung onto its mark, in the list's order; a swipe a hint window took is made
    // again.
    for (size_t i = 0; i < game->lstBodyPartsMannequin.size() && !game->IsMinigameComplete(); ++i) {
        BodyPartsMannequin* limb = game->lstBodyPartsMannequin[i].get();
        if (!limb || i >= game->lstBodyPartsRotWinGame.size()) continue;
        const float swing = game->lstBodyPartsRotWinGame[i] * static_cast<float>(limb->dirRot);
        for (int tries = 0; !limb->GetCheckBodyPartsCorrect() && !game->IsMinigameComplete(); ++tries) {
            if (tries == kTries || !game->canPlayMinigame()) {
                error = target->name + ": " + limb->gameObject()->name + " would not rest on its mark (at " +
                        std::to_string(limb->tempRotBodyParts.z) + ")";
                return false;
            }
            if (!Swipe(fingers, *limb, swing, error)) return false;
        }
    }
    // Posed, the view goes back and the door swings open a second later, over 2.5 s.
    fingers.Wait(MiniGameInMap::kChangeCamTime + AssembleMannequin::kDoorDelay +
                 AssembleMannequin::kDoorTime + 0.2f);
    if (!game->IsMinigameComplete() || !fingers.StickShowing()) {
        error = target->name + " was not won with every limb on its mark";
        return false;
    }
    return true;
}

namespace {
// A limb's swing as its joint shows it, in (-180, 180].
float Angle(const BodyPartsMannequin& limb) {
    const float z = std::fmod(limb.transform()->localEulerAngles().z, 360.0f);
    return z > 180 ? z - 360 : z <= -180 ? z + 360 : z;
}

// The limb a reading "<what> <i>" names; none when it names no limb.
const BodyPartsMannequin* LimbOf(const AssembleMannequin& mannequin, const std::string& name,
                                 const std::string& what) {
    if (name.rfind(what + " ", 0) != 0) return nullptr;
    const std::string index = name.substr(what.size() + 1);
    if (index.empty() || index.find_first_not_of("0123456789") != std::string::npos || index.size() > 3)
        return nullptr;
    const size_t i = std::stoul(index);
    return i < mannequin.lstBodyPartsMannequin.size() ? mannequin.lstBodyPartsMannequin[i].get() : nullptr;
}
}  // namespace

kit::Reading ReadAssembleMannequin(AssembleMannequin& mannequin, const std::string& name) {
    if (name == "right") return mannequin.CorrectLimbs();
    if (name == "limbs") return static_cast<int>(mannequin.lstBodyPartsMannequin.size());
    if (const BodyPartsMannequin* limb = LimbOf(mannequin, name, "angle")) return Angle(*limb);
    if (const BodyPartsMannequin* limb = LimbOf(mannequin, name, "onMark"))
        return limb->GetCheckBodyPartsCorrect();
    return std::nullopt;
}

}  // namespace content::minigames
