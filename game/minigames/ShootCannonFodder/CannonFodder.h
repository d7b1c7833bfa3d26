#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

class ShootCannonFodder;

// One pop-up target of the gallery, a star or a bomb. A bullet passing through it counts once
// per appearance: it folds down and is gone.
class CannonFodder : public TickBehaviour {
  public:
    enum class TypeCannonFodder { None = 0, CannonFodderStar = 1, CannonFodderBomb = 2 };

    static constexpr float kFoldTime = 0.15f;
    static constexpr float kFoldedDown = 150;
    // Specks the hit throws out.
    static constexpr int kBurst = 24;

    engine::Ref<::ShootCannonFodder> ShootCannonFodder;
    TypeCannonFodder typeCannonFodder = TypeCannonFodder::None;
    engine::Ref<engine::ParticleEmitter> vfxExplo;
    // Hit since it was last shown.
    bool areColliding = false;
    bool shotByBullets = false;

    void RotCannonFodder(engine::Quaternion quater, std::function<void()> comple);
    void ResetCannonFodder();
    void ActiveVfx(engine::Transform* posSpawn);
    void ActiveObj(engine::GameObject* obj, bool state);
    void SetShotByBullets(bool state) { shotByBullets = state; }
    bool GetShotByBullets() const { return shotByBullets; }
    // Folds down, then hides.
    void FoldAway();

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;

  protected:
    void OnDisable() override;
};
