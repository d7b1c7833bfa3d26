#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/kernel/TickBehaviour.h"

// Walking, gravity, jumping and footsteps of the player, oriented by the look object.
class PlayerMovement : public TickBehaviour {
  public:
    static constexpr float kSpeed = 15;
    static constexpr float kGravity = -30;
    // The vertical velocity the player starts with (and keeps while standing until a jump).
    static constexpr float kStartFallSpeed = -40;

    engine::LayerMask groundLayer;
    engine::Ref<engine::FloatingJoystick> joystick;
    engine::Ref<engine::GameObject> camTarget;
    engine::Ref<engine::Transform> groundCheck;
    float speed = kSpeed;
    float jumpHeight = 2.5f;
    float gravity = kGravity;
    float distance = 0.4f;
    // Walk with the keyboard axes instead of the stick.
    bool editor = false;
    engine::Ref<engine::CapsuleCollider> capsualCol;
    engine::Ref<engine::CharacterController> characControl;
    engine::Vector3 move;
    engine::Vector3 velocity{0, kStartFallSpeed, 0};
    bool canMove = true;
    bool isGrounded = false;
    float speedCurrent = 0;
    engine::SequenceHandle corSpeedUp;

    void Jump();
    void SetSpeedPlayer(float speedPlayer) { speed = speedPlayer; }
    // Twice the base speed for `timeSpeed` seconds of game time, then the base again and
    // `comple`. A new boost replaces a running one (whose `comple` never runs).
    void SpeedUpX2(float timeSpeed, std::function<void()> comple);
    void SetVelocityPlayer(engine::Vector3 velocPlayer) { velocity = velocPlayer; }
    // Switches the mover and the body collider together.
    void SetBoxPlayer(bool state);
    void SetGravityPlayer(float value) { gravity = value; }
    void SetCanMovePlayer(bool state) { canMove = state; }
    void SetStartPlayer(float speedPlayer);
    void SetPosPlayer(engine::Transform* targetPos);

    void OnUpdate() override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    engine::Sequence SpeedUp(float base, float timeSpeed, std::function<void()> comple);
    engine::Vector2 ReadInput();
};
