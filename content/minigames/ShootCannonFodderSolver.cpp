/*
 * Plays the shooting gallery through its HUD buttons and answers questions about its state by
 * name. Each pass of the solver's loop looks at the gallery afresh: it goes in if the player is
 * out, picks the standing star nearest the gun's aim, swings toward it, and fires once the laser's
 * own ray meets a star. The finger on a swing button is carried from pass to pass, so it is let go
 * before a shot, while no star is up, and on a win.
 */
#include <cmath>
#include <string>

#include "content/kit/Solvers.h"
#include "content/minigames/ShootCannonFodder.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ShootCannonFodder/CannonFodder.h"
#include "game/minigames/ShootCannonFodder/Gun.h"
#include "game/minigames/ShootCannonFodder/MinigameShootCannonFodder.h"
#include "game/minigames/ShootCannonFodder/ShootCannonFodder.h"

namespace content::minigames {
namespace {
using engine::Vector3;
using Type = CannonFodder::TypeCannonFodder;

// Degrees of yaw between gun and star within which the swing button is let go. Being inside it
// does not fire by itself, as the laser's ray still has to meet a star.
constexpr float kOnTarget = 1.2f;
// Times 60, this bounds the solver's loop at 18000 passes. A pass that waits takes longer than a
// frame, so it is a limit on passes and not a strict clock.
constexpr float kGallerySeconds = 300;

engine::EventTrigger* Control(engine::GameObject* hud, const std::string& name) {
    for (auto* trigger : hud->GetComponentsInChildren<engine::EventTrigger>(true))
        if (trigger->gameObject()->name == name) return trigger;
    return nullptr;
}

// A star standing up, not yet hit: the one nearest the gun's present aim.
CannonFodder* StarUp(ShootCannonFodder* gallery, float yaw) {
    CannonFodder* best = nullptr;
    // Larger than any angle can be, so the first star that qualifies is taken.
    float bestOff = 1e9f;
    for (const auto& ref : gallery->lstCannonFodderStar) {
        CannonFodder* star = ref.get();
        if (!star || !star->gameObject()->activeSelf() || star->areColliding) continue;
        const float x = star->transform()->localEulerAngles().x;
        // Angles run from 0 to 360, so a small backward lean reads high: 355 becomes -5 and counts
        // as standing, while 90 is turned down.
        if (std::abs(x > 180 ? x - 360 : x) > 10) continue;  // folded, or still folding
        const Vector3 to = star->transform()->position() - gallery->gun->gun->position();
        // The yaw is measured from +z toward +x, so a star equally far along both lies at 45
        // degrees.
        const float off = std::abs(std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg - yaw);
        if (off < bestOff) {
            bestOff = off;
            best = star;
        }
    }
    return best;
}

// What the laser's beam rests on: a star, a bomb, or none of them.
Type UnderLaser(Gun* gun) {
    engine::Transform* laser = gun->laserGun->transform();
    // The mask is inverted: the ray can meet every layer but these two.
    const int mask =
        ~engine::LayerMask::GetMask(Preconsts::LayerPlayer, Preconsts::LayerWallNotColliderPlayer);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(laser->position(), laser->forward(), hit, 1000, mask,
                                  engine::QueryTriggerInteraction::Collide))
        return Type::None;
    // Whatever the ray meets first decides. A collider whose own object has no CannonFodder counts
    // as None, so a star behind it draws no shot.
    auto* target = hit.collider->gameObject()->GetComponent<CannonFodder>();
    return target ? target->typeCannonFodder : Type::None;
}

// The one swing button being held: `direction` is -1, 0 or 1, and `finger` is -1 while none is
// held.
struct Swing {
    int finger = -1;
    int direction = 0;
    void To(kit::Fingers& fingers, engine::GameObject* hud, int want, std::string& error) {
        // Asked for the same way again, it leaves the finger down, so the gun turns on through
        // many frames of one hold.
        if (want == direction) return;
        fingers.Lift(finger);
        finger = -1;
        direction = want;
        // A hud is needed only to press, so null is fine with a `want` of 0, as on a win.
        if (want != 0)
            finger = fingers.Hold(Control(hud, want < 0 ? "btnSwingLeft" : "btnSwingRight"), error);
    }
};
}  // namespace

bool SolveShootCannonFodder(kit::Fingers& fingers, engine::GameObject* target, std::string& error) {
    auto* gallery = target->GetComponentInChildren<ShootCannonFodder>();
    if (!gallery || !gallery->gun) {
        error = "no shooting gallery at " + target->name;
        return false;
    }
    Swing swing;
    int entries = 0;
    for (int frame = 0; frame < static_cast<int>(kGallerySeconds * 60); ++frame) {
        // Tested before the loss and the state, so a finished gallery is answered as a win
        // whatever they say.
        if (gallery->isMinigameComplete) {
            swing.To(fingers, nullptr, 0, error);
            fingers.Wait(gallery->timeLookKey + MiniGameInMap::kChangeCamTime + 0.3f);
            return true;
        }
        if (fingers.Lost()) {
            error = target->name + ": the lose screen came up";
            return false;
        }
        if (gallery->State() == MiniGameState::Available) {
            // In, or in again after a bomb threw the player out.
            if (entries++ > 3 || !fingers.Use(gallery->gameObject(), error)) {
                // Four goes in are allowed, with `entries` at 0 to 3; the fifth ends here. A
                // reason given by Use is kept, and only an empty one is filled in.
                if (error.empty()) error = target->name + ": thrown out too often";
                return false;
            }
            fingers.Wait(MiniGameInMap::kChangeCamTime + 0.1f);
            continue;
        }
        engine::GameObject* hud = gallery->minigameInMap ? gallery->minigameInMap->gameObject() : nullptr;
        if (gallery->State() != MiniGameState::Playing || !hud || !hud->activeSelf()) {
            // Forgetting the hold makes the next swing press its button afresh once play is on.
            swing.direction = 0;
            swing.finger = -1;
            fingers.Frame();
            continue;
        }
        Gun* gun = gallery->gun.get();
        CannonFodder* star = StarUp(gallery, gun->Yaw());
        if (!star) {
            swing.To(fingers, hud, 0, error);
            fingers.Frame();
            continue;
        }
        const Vector3 to = star->transform()->position() - gun->gun->position();
        // Signed, to choose the button: a star at 20 degrees with the gun at 15 gives 5, so the
        // gun swings right.
        const float off = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg - gun->Yaw();
        if (std::abs(off) > kOnTarget) {
            swing.To(fingers, hud, off < 0 ? -1 : 1, error);
            fingers.Frame();
            continue;
        }
        // Let go before the laser is read, so the gun is not being swung when it fires.
        swing.To(fingers, hud, 0, error);
        // Never at a bomb, whatever else is up.
        if (UnderLaser(gun) != Type::CannonFodderStar || gun->ShotInProgress()) {
            fingers.Frame();
            continue;
        }
        fingers.Lift(fingers.Hold(Control(hud, "btnFire"), error));
    }
    error = target->name + " was still not won";
    return false;
}

// The laser reading casts the same ray as the solver's test, so the two agree on what is aimed at.
// Any CannonFodder that is not a star reads as "bomb". An unknown name, or "laser" without a gun
// or its laser, gives no reading.
kit::Reading ReadShootCannonFodder(ShootCannonFodder& gallery, const std::string& name) {
    if (name == "points") return gallery.numScore;
    if (name == "deck") return gallery.DeckPosition();
    if (name == "passes") return gallery.DeckPasses();
    if (name == "pattern") return gallery.PatternUp();
    if (name == "laser" && gallery.gun && gallery.gun->laserGun) {
        engine::Transform* laser = gallery.gun->laserGun->transform();
        const int mask =
            ~engine::LayerMask::GetMask(Preconsts::LayerPlayer, Preconsts::LayerWallNotColliderPlayer);
        engine::RaycastHit hit;
        const bool met = engine::Physics::Raycast(laser->position(), laser->forward(), hit, 1000, mask,
                                                  engine::QueryTriggerInteraction::Collide);
        auto* target = met ? hit.collider->gameObject()->GetComponent<CannonFodder>() : nullptr;
        if (!target) return "none";
        return target->typeCannonFodder == CannonFodder::TypeCannonFodder::CannonFodderStar ? "star" : "bomb";
    }
    return std::nullopt;
}

}  // namespace content::minigames
