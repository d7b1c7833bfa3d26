/*
 * Folds a gallery target by tweening its rotation, and turns its first contact with a bullet into
 * points or into being thrown out. Enter and stay contacts share one handler behind areColliding,
 * which is cleared when the target is disabled, ready for its next appearance.
 */
#include "game/minigames/ShootCannonFodder/CannonFodder.h"

#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ShootCannonFodder/ShootCannonFodder.h"

void CannonFodder::RotCannonFodder(engine::Quaternion quater, std::function<void()> comple) {
    engine::Transform* t = transform();
    engine::Tweens::To(
        t, [t] { return t->localRotation(); }, [t](engine::Quaternion q) { t->SetLocalRotation(q); }, quater,
        kFoldTime)
        ->OnComplete(std::move(comple));
}

void CannonFodder::FoldAway() {
    engine::Ref<CannonFodder> self(this);
    RotCannonFodder(engine::Quaternion::Euler(kFoldedDown, 0, 0), [self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void CannonFodder::ResetCannonFodder() {
    // A set flag is used up here and spares the target this one fold; the next reset folds it.
    if (shotByBullets) {
        shotByBullets = false;
        return;
    }
    FoldAway();
}

void CannonFodder::ActiveVfx(engine::Transform* posSpawn) {
    if (!vfxExplo || !posSpawn) return;
    vfxExplo->transform()->SetPosition(posSpawn->position());
    vfxExplo->Burst(kBurst);
}

void CannonFodder::ActiveObj(engine::GameObject* obj, bool state) {
    if (obj) obj->SetActive(state);
}

void CannonFodder::OnDisable() {
    areColliding = false;
    TickBehaviour::OnDisable();
}

void CannonFodder::OnTriggerEnter(engine::Collider* other) {
    OnTriggerStay(other);
}

void CannonFodder::OnTriggerStay(engine::Collider* other) {
    if (areColliding || !other || other->gameObject()->tag != Preconsts::TagBullet) return;
    // Set before anything else: stay contacts repeat while the bullet overlaps, and one star would
    // otherwise score its 5 points several times.
    areColliding = true;
    ActiveVfx(other->transform());
    FoldAway();
    if (typeCannonFodder == TypeCannonFodder::CannonFodderBomb) {
        AudioManager::PlaySoundOne(Preconsts::AuCannonFodderBomb);
        if (ShootCannonFodder) ShootCannonFodder->BackMiniGame();
    } else {
        AudioManager::PlaySoundOne(Preconsts::AuCannonFodderStar);
        if (ShootCannonFodder) ShootCannonFodder->OnChangedScore(ShootCannonFodder::kStarPoints);
    }
}
