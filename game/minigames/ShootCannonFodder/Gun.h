#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// The gallery's gun: it swings left and right and fires its one bullet, at most one shot in
// any 0.2 s.
class Gun : public TickBehaviour {
  public:
    static constexpr float kShotTime = 0.2f;
    static constexpr float kRecoil = -5;
    static constexpr float kRecoilTime = 0.1f;
    static constexpr float kSwingTime = 0.05f;
    static constexpr float kCentreTime = 0.025f;

    // The muzzle flash, shown while a shot is in progress.
    engine::Ref<engine::GameObject> vfxGun;
    engine::Ref<engine::GameObject> laserGun;
    engine::Ref<engine::GameObject> bullet;
    // What swings.
    engine::Ref<engine::Transform> gun;
    engine::Ref<engine::Transform> posSpawnBullet;

    void Shoot(const std::function<void()>& acShoot);
    void MoveGunLeftRight(float rotX);
    void ActiveLaserGun(bool state);
    bool ShotInProgress() const { return inProgress_; }
    // The swing's present yaw, signed, in degrees.
    float Yaw() const;

  private:
    bool inProgress_ = false;
};
