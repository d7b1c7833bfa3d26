/*
 * Builds a small running game for the flow tests. The constructor sets up data, ticks, templates
 * and panels, registers the scenes by name and loads a boot scene, whose builder fills in
 * `manager`, `game` and `brain`. Registering a chapter stores only its builder, so a map is built
 * when its scene is loaded. Tests then drive the game through GameController, move time on with
 * the runtime, and act as the player through touches on the scripted input, which take effect as
 * frames are stepped.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "content/PanelTemplates.h"
#include "content/audio/SynthRecipes.h"
#include "content/kit/Layers.h"
#include "content/kit/MapKit.h"
#include "content/kit/Scale.h"
#include "content/player/PlayerTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioConfig.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MainCamController.h"
#include "game/flow/MapController.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/player/CamPlayer.h"
#include "game/player/FixedTouchField.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/UIManager.h"

// The game's start-up without the services: saved profiles, tick dispatcher, panels, the
// player template, and a first scene with the manager, the controller and the main camera.
// Chapters are small test maps: a 60 m square floor at y = 0, a spawn point facing
// `SpawnYaw(n)`, and revive points 0 and 1 at x = 10 and x = 20.
class FlowTest : public EngineTest {
  protected:
    // Chapter numbers for StartChapter, above the three sound maps that the manager is told about.
    static constexpr int kBrokenNoController = 4;  // "Map4": no MapController
    static constexpr int kBrokenNoPoints = 5;      // "Map5": a MapController with no points
    // Chapters 1, 2 and 3 face 0, 30 and 60 degrees, so a yaw left over from another chapter
    // shows.
    static float SpawnYaw(int chapter) { return 30.0f * static_cast<float>(chapter - 1); }
    // Each chapter has a spawn of its own, at z = -5, -10 and -15, and none of them is near a
    // revive point.
    static engine::Vector3 SpawnAt(int chapter) {
        return {0, content::kit::kStand, -5.0f * static_cast<float>(chapter)};
    }
    static engine::Vector3 ReviveAt(int index) {
        return {10.0f * static_cast<float>(index + 1), content::kit::kStand, 0};
    }

    FlowTest() {
        // Comes first, because the next line changes the loaded profile.
        DataManager::OnInit();
        // Someone past the first chapter's tutorial, which hides the stick until its step.
        DataManager::PlayerUtility()->Profile.Tutorials = true;
        TickUpdateManager::Init();
        content::kit::RegisterLayers();
        content::RegisterPanelTemplates();
        content::RegisterPlayerTemplates();
        UIManager::OnInit();
        auto sounds = std::make_shared<AudioConfig>();
        sounds->AudioSoundData = {{"Footstep", content::SynthRecipes::Footstep("Footstep", 0.45f)},
                                  {"PlayerJump", content::SynthRecipes::Jump("PlayerJump", 0.35f)}};
        engine::Resources::Register(AudioConfig::kResourceName, sounds);
        for (int n = 1; n <= 3; ++n)
            engine::SceneManager::Register("Map" + std::to_string(n), [n] { BuildMap(n); });
        engine::SceneManager::Register("Map4",
                                       [] { engine::GameObject::Create("Map4 without a controller"); });
        engine::SceneManager::Register(
            "Map5", [] { engine::GameObject::Create("Map5")->AddComponent<MapController>(); });
        // The builder captures this fixture and writes to its members, so it may run only while
        // the fixture exists.
        engine::SceneManager::Register("FlowBoot", [this] { BuildBoot(); });
        engine::SceneManager::LoadScene("FlowBoot");
        // The boot scene is in place after this step, so a test body can use `game` and `manager`
        // from its first line.
        rt.Step();
    }

    // Static, so the registered builder needs nothing but the chapter number, which it holds by
    // value.
    static void BuildMap(int n) {
        engine::GameObject* root = engine::GameObject::Create("Map" + std::to_string(n));
        auto* map = root->AddComponent<MapController>();
        content::kit::Floor(root->transform(), {.name = "Floor", .width = 60, .depth = 60});
        map->SpawnPlayer = content::kit::Point(
            root->transform(), {.name = "SpawnPlayer", .position = SpawnAt(n), .yaw = SpawnYaw(n)});
        // Both points face 90 degrees, unlike any spawn, so a test can tell by the yaw alone where
        // the player was put.
        for (int i = 0; i < 2; ++i)
            map->spawnRevivePlayer.push_back(content::kit::Point(
                root->transform(),
                {.name = "Revive " + std::to_string(i), .position = ReviveAt(i), .yaw = 90}));
    }

    void BuildBoot() {
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Matches the three complete maps: finishing chapter 3 wins the game, although scenes
        // named Map4 and Map5 are registered.
        manager->MapMax = 3;
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        brain = camera->AddComponent<engine::CameraBrain>();
        auto* cam = camera->AddComponent<MainCamController>();
        cam->cameraBrain = brain;
        game = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        game->SetMainCamController(cam);
    }

    // Loads chapter n and waits until the curtain and the opening transition are gone.
    void StartChapter(int n) {
        // ChooseChapter counts from zero like the chapter cards, whereas `n` counts from one like
        // the scene names.
        game->ChooseChapter(n - 1);
        Seconds(2);
    }
    std::string ActiveScene() const {
        engine::Scene* s = engine::SceneManager::GetActiveScene();
        return s ? s->name() : "";
    }
    PlayerMovement* Movement() const { return game->PlayerMovement(); }
    // Null while there is no player. A chapter load replaces the player, so ask again after one
    // instead of keeping the pointer.
    engine::Transform* Player() const {
        return game->PlayerMovement() ? game->PlayerMovement()->transform() : nullptr;
    }
    CamPlayer* Look() const { return game->CamPlayer(); }

    engine::ScriptedInput& script() { return engine::Input::scripted(); }
    // Puts a finger on the HUD stick and pushes it to `direction` (length up to 1).
    int HoldStick(engine::Vector2 direction) {
        engine::FloatingJoystick* stick = PlayerHud::Joystick();
        EXPECT_NE(stick, nullptr);
        // EXPECT_NE only records the failure, so the null pointer has to be stopped here.
        if (!stick) return -1;
        auto* area = static_cast<engine::RectTransform*>(stick->transform());
        engine::RectTransform* base = stick->background.get();
        engine::Vector2 at = area->WorldCenter();
        // Half the width of the background in world units: a width of 200 at scale 0.5 gives 50,
        // and a direction of length 1 then pushes the finger 50 away from the centre.
        float radius = base->rect().size().x * 0.5f * base->lossyScale().x;
        int finger = script().TouchDown(at);
        // The touch gets a frame of its own before it moves, so the stick sees a press first and
        // then a drag.
        rt.Step();
        script().TouchMove(finger, at + direction * radius);
        rt.Step();
        return finger;
    }
    void Release(int finger) {
        script().TouchUp(finger);
        rt.Step();
    }
    // A drag of `pixels` over the look area, in `frames` even moves.
    void DragLook(engine::Vector2 pixels, int frames = 10) {
        engine::Vector2 from(1400, 500);
        int finger = script().TouchDown(from);
        rt.Step();
        for (int i = 1; i <= frames; ++i) {
            script().TouchMove(finger, from + pixels * (static_cast<float>(i) / static_cast<float>(frames)));
            rt.Step();
        }
        script().TouchUp(finger);
        rt.Step();
    }

    // Owned by their scene objects, not by the fixture. Tests go on using them after chapter
    // loads, so those objects have to outlive a change of map.
    GameManager* manager = nullptr;
    GameController* game = nullptr;
    engine::CameraBrain* brain = nullptr;
};
