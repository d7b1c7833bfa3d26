#include "game/player/PlayerMovement.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/player/PlayerHud.h"

namespace {
constexpr const char* kFootstep = "Footstep";
constexpr const char* kJump = "PlayerJump";
}  // namespace

void PlayerMovement::Awake() {
    TickBehaviour::Awake();
    capsualCol = GetComponent<engine::CapsuleCollider>();
    characControl = GetComponent<engine::CharacterController>();
    joystick = PlayerHud::Joystick();
    gravity = kGravity;
}

void PlayerMovement::OnEnable() {
    TickBehaviour::OnEnable();
    speed = kSpeed;
    velocity = {0, kStartFallSpeed, 0};
    SetBoxPlayer(true);
    canMove = true;
}

void PlayerMovement::SetBoxPlayer(bool state) {
    if (characControl) characControl->set_enabled(state);
    if (capsualCol) capsualCol->set_enabled(state);
}

void PlayerMovement::SetStartPlayer(float speedPlayer) {
    speed = speedPlayer;
    velocity = {0, kStartFallSpeed, 0};
    SetBoxPlayer(true);
}

void PlayerMovement::SetPosPlayer(engine::Transform* targetPos) {
    if (targetPos) transform()->SetPosition(targetPos->position());
}

engine::Vector2 PlayerMovement::ReadInput() {
    const engine::Vector2 keys(engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
    if (editor) return keys;
    // The HUD may have been made after this player; the look-up is a map search.
    if (!joystick) joystick = PlayerHud::Joystick();
    const engine::Vector2 stick = joystick ? joystick->Direction() : engine::Vector2::zero();
    // On a desktop the keyboard walks too; a pushed stick always wins.
    return stick.sqrMagnitude() > 0 ? stick : keys;
}

void PlayerMovement::OnUpdate() {
    TickBehaviour::OnUpdate();
    if (!canMove) {
        // Frozen under a scripted camera: no steps, no fall, no walk.
        AudioManager::StopSounds(kFootstep);
        return;
    }
    engine::Vector2 input = ReadInput();
    engine::Vector3 right = camTarget ? camTarget->transform()->right() : transform()->right();
    engine::Vector3 forward = camTarget ? camTarget->transform()->forward() : transform()->forward();
    // The small lift keeps the mover stepping over seams; the look's tilt is not taken out,
    // so walking while looking down is slower.
    move = {input.x * right.x + input.y * forward.x, 0.1f, input.x * right.z + input.y * forward.z};

    engine::Vector3 feet = groundCheck ? groundCheck->position() : transform()->position();
    isGrounded = engine::Physics::CheckSphere(feet, distance, groundLayer.value);

    const bool paused = engine::Time::timeScale() == 0;
    if (isGrounded) {
        if (move.x != 0 || move.z != 0) {
            if (!AudioManager::GetSoundIsPlaying(kFootstep) && !paused) {
                AudioManager::PlaySoundOne(kFootstep);
            } else if (paused) {
                AudioManager::StopSounds(kFootstep);
            }
        } else if (AudioManager::GetSoundIsPlaying(kFootstep)) {
            AudioManager::StopSounds(kFootstep);
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Jump();
    } else {
        if (AudioManager::GetSoundIsPlaying(kFootstep)) AudioManager::StopSounds(kFootstep);
        // Falling keeps whatever vertical speed the last landing left, from the start -40.
        velocity.y += gravity * engine::Time::deltaTime();
    }

    if (characControl && characControl->enabled()) {
        const float dt = engine::Time::deltaTime();
        characControl->Move(move * speed * dt);
        characControl->Move(velocity * dt);
    }
}

void PlayerMovement::Jump() {
    if (!isGrounded || jumpHeight <= 0) return;
    AudioManager::PlaySoundOne(kJump);
    velocity.y = std::sqrt(jumpHeight * -2 * gravity);
}

void PlayerMovement::SpeedUpX2(float timeSpeed, std::function<void()> comple) {
    corSpeedUp.Stop();
    // An inactive player cannot run the timer that would take the boost back.
    if (!gameObject()->activeInHierarchy()) return;
    // The base is remembered once, so boosts never compound.
    if (speedCurrent == 0) speedCurrent = speed;
    const float base = speedCurrent;
    speed = 2 * base;
    corSpeedUp = engine::StartSequence(this, SpeedUp(base, timeSpeed, std::move(comple)));
}

engine::Sequence PlayerMovement::SpeedUp(float base, float timeSpeed, std::function<void()> comple) {
    co_await engine::WaitForSeconds{timeSpeed};
    speed = base;
    if (comple) comple();
}
