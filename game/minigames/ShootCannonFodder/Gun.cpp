/*
 * Fires the single bullet and plays the recoil, and separately swings the gun's yaw. A shot holds
 * inProgress_ until a delayed call hides the flash and the bullet again, and calls to Shoot in
 * that time are dropped.
 */
#include "game/minigames/ShootCannonFodder/Gun.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/MotionExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"

void Gun::Shoot(const std::function<void()>& acShoot) {
    if (inProgress_) return;
    inProgress_ = true;
    AudioManager::PlaySoundOne(Preconsts::AuShootGunCannonFodder);
    if (bullet) {
        engine::Transform* b = bullet->transform();
        const engine::Vector3 e = b->eulerAngles();
        // Only the yaw follows the gun; the bullet keeps its own pitch and roll. Direction and
        // position are set before it is shown, so it starts at the muzzle.
        b->SetEulerAngles({e.x, gun ? gun->eulerAngles().y : transform()->eulerAngles().y, e.z});
        if (posSpawnBullet) b->SetPosition(posSpawnBullet->position());
        bullet->SetActive(true);
    }
    ObjectExtensions::ActiveObj(vfxGun, true);
    engine::Transform* self = transform();
    // Back to kRecoil and home again, 0.1 s each way, which fills the 0.2 s of the shot.
    engine::Tweens::LocalRotate(self, {kRecoil, 0, 0}, kRecoilTime)->OnComplete([self] {
        engine::Tweens::To(
            self, [self] { return self->localRotation(); },
            [self](engine::Quaternion q) { self->SetLocalRotation(q); }, engine::Quaternion::identity(),
            kRecoilTime);
    });
    engine::Ref<Gun> ref(this);
    MotionExtensions::DelayTime(kShotTime, [ref] {
        if (!ref) return;
        ObjectExtensions::ActiveObj(ref->vfxGun, false);
        ObjectExtensions::ActiveObj(ref->bullet, false);
        ref->inProgress_ = false;
    });
    if (acShoot) acShoot();
}

void Gun::MoveGunLeftRight(float rotX) {
    if (!gun) return;
    engine::Tweens::LocalRotate(gun.get(), {0, rotX, 0}, rotX == 0 ? kCentreTime : kSwingTime)
        ->SetEase(engine::Ease::Linear);
}

void Gun::ActiveLaserGun(bool state) {
    ObjectExtensions::ActiveObj(laserGun, state);
}

float Gun::Yaw() const {
    if (!gun) return 0;
    const float y = gun->localEulerAngles().y;
    // Angles above 180 become negative, so 325 reads as -35.
    return y > 180 ? y - 360 : y;
}
