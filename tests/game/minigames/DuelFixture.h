#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "content/minigames/ShootCannonFodder.h"
#include "content/minigames/ThrowBasketball.h"
#include "content/minigames/WeightBalance.h"
#include "content/monsters/MonsterKit.h"
#include "engine/camera/Camera.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/minigames/MiniGameFixture.h"
#include "game/monsters/MonsterAIBehavior.h"

// The duel hall's mini-games on the test map, their HUDs in the gameplay HUD, a monster
// facing the player, and the player's fingers on the HUD and on the screen.
class DuelTest : public MiniGameTest {
  protected:
    DuelTest() {
        auto config =
            std::make_shared<AudioConfig>(*engine::Resources::Load<AudioConfig>(AudioConfig::kResourceName));
        for (const char* name :
             {"ShootBasketball", "BallIntoBasket", "BallHitWall", "PickCubeWeight", "ReleaseCubeWeight",
              "OpenSafe", "ShootGunCannonFodder", "CannonFodderStar", "CannonFodderBomb"})
            config->AudioSoundData.push_back(
                {name, engine::AudioClip::Create(name, std::vector<float>(8000, 0.0f), 1, 8000), false});
        engine::Resources::Register(AudioConfig::kResourceName, config);
        AudioManager::Init();
        content::minigames::RegisterBasketballTemplates();
        content::minigames::RegisterWeightCubeTemplates();
        RT().Build([&] {
            map->gameObject()->AddComponent<engine::NavMeshSurface>()->settings.agentHeight = 2;
            monster = content::monsters::PlaceMonster(
                map->transform(),
                {.name = "Opponent", .kind = CamAttackPlayer::NameMonster::Vesper, .position = {20, 0, 20}});
        });
        Step();
    }

    // The HUD of a kind, built into the gameplay HUD as the game's HUD holds it.
    template <class Hud, class Build>
    Hud* AddHud(Build build) {
        Hud* ui = nullptr;
        RT().Build([&] { ui = build(hud->transform()); });
        hud->lstMiniGameUI.push_back(ui);
        return ui;
    }

    // Aims at the middle of the mini-game's box and taps the interact button; the blend in.
    bool Enter(MiniGameInMap* mini) {
        const engine::Vector3 eye = game->CamPlayer()->camTarget->transform()->position();
        const engine::Vector3 to = mini->boxCollider->bounds().center - eye;
        const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
        const float pitch = -std::atan2(to.y, std::hypot(to.x, to.z)) * engine::Mathf::Rad2Deg;
        game->CamPlayer()->SetRotCamPlayer({pitch, yaw}, engine::Quaternion::Euler(pitch, yaw, 0));
        for (int i = 0; i < 3; ++i) Step();
        if (Aim()->selection.get() != mini->transform()) return false;
        Seconds(0.6);
        Tap(Aim()->btnInteractItems.get());
        Seconds(0.6);
        return mini->State() == MiniGameState::Playing;
    }

    // A finger held on a HUD control and let go.
    int Press(engine::Component* control) {
        auto* rect = static_cast<engine::RectTransform*>(control->transform());
        const int finger = engine::Input::scripted().TouchDown(rect->WorldCenter());
        Step();
        return finger;
    }
    void Release(int finger) {
        engine::Input::scripted().TouchUp(finger);
        Step();
    }
    // A tap on the screen where `world` is drawn.
    void TapWorld(engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        const int finger = engine::Input::scripted().TouchDown({screen.x, screen.y});
        Step();
        engine::Input::scripted().TouchUp(finger);
        Step();
    }

    float GravityY() { return engine::Physics::gravity().y; }

    content::monsters::PlacedMonster monster;
};
