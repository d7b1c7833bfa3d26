/*
 * Sets up enough of the game for item and screen tests to run without loading a map scene. The
 * constructor registers layers, templates, sounds and panels first, then starts the panel manager,
 * and then builds the manager, the controller and the camera. Tests act through the helpers, which
 * tap controls by pointer, read the item strip and ask which sounds are playing. The player and
 * the map exist only after StartMapWithPlayer, which a test calls when it needs them.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/guidance/GuidanceTemplates.h"
#include "content/items/ItemIcons.h"
#include "content/items/ItemTemplates.h"
#include "content/kit/Layers.h"
#include "content/kit/MapKit.h"
#include "content/kit/Scale.h"
#include "content/player/PlayerTemplates.h"
#include "content/ui/CurtainTemplates.h"
#include "content/ui/ItemStripTemplates.h"
#include "content/ui/ResultPanelTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/items/ItemUIControl.h"
#include "game/items/RaycastHitItems.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/player/CamPlayer.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/services/ServiceFixture.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelHome.h"
#include "game/ui/PanelLoadScene.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelPauseGame.h"
#include "game/ui/PanelTransition.h"
#include "game/ui/PanelWin.h"
#include "game/ui/UIManager.h"

// A chapter in play, without a map scene: the game manager and controller, a main camera at
// eye height looking along +z, every sound the items and screens use (silent, one second;
// music loops), and the screens. The HUD is the in-game panel with the item strip and the
// aim, as the HUD template holds them. Ads and analytics come from ServiceTest when booted.
class ChapterTest : public ServiceTest {
  protected:
    static constexpr float kEye = 1.6f;
    using Strip = std::vector<std::pair<std::string, int>>;

    ChapterTest() {
        TickUpdateManager::Init();
        content::kit::RegisterLayers();
        content::items::RegisterItemTemplates();
        content::RegisterPlayerTemplates();
        RegisterSounds();
        // The panel list and the templates it names are in place before OnInit starts the panel
        // manager.
        RegisterPanels();
        UIManager::OnInit();
        RT().Build([&] {
            manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
            // With two maps, leaving the first leads on to the second and not to the win screen. A
            // test that wants the win sets 1.
            manager->MapMax = 2;
            game = engine::GameObject::Create("GameController")->AddComponent<GameController>();
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->tag = "MainCamera";
            camera->transform()->SetPosition({0, kEye, 0});
            camera->AddComponent<engine::Camera>();
        });
        // The tutorial counts as done by default, so its steps stay out of the way. A test of
        // tutorial items switches the flag back itself.
        manager->SetTutorials(true);
        Step();
    }

    static void RegisterSounds() {
        // 8000 samples on one channel at 8000 a second make one second, so a check that a sound is
        // playing has to come within a second of its start.
        auto clip = [](const std::string& name) {
            return engine::AudioClip::Create(name, std::vector<float>(8000, 0.0f), 1, 8000);
        };
        auto config = std::make_shared<AudioConfig>();
        for (const char* name : {"BGIngame", "BGLose", "BGWin", "BGMenu"})
            config->AudioMusicData.push_back({name, clip(name), true});
        // Clips are found by these names. An item that plays a sound not listed here needs it
        // added, or there is no clip behind the name.
        for (const char* name :
             {"ClickButton", "PickUpItems", "Wrong", "OpenDoor", "RotateDoorKnob", "Windy", "Footstep",
              "OpenChest", "PullDrawer", "ReleaseItems", "OpenPokemonBall", "ItemEnlarge", "TurnOnTheLight"})
            config->AudioSoundData.push_back({name, clip(name), false});
        engine::Resources::Register(AudioConfig::kResourceName, config);
    }

    static engine::GameObject* BuildHud(engine::Transform* parent) {
        auto* hud = content::ui::PanelRoot<PanelGamePlay>(parent);
        // The builder hands the strip back, and the panel's field has to be set here, because
        // StripControl reads the strip from that field.
        hud->itemUIControl = content::BuildItemStrip(hud->transform());
        content::BuildAimControls(hud->transform());
        return hud->gameObject();
    }

    // Makes just the panel's root with its component, for a screen whose contents no test here
    // looks into.
    template <class T>
    static engine::GameObject* PlainPanel(engine::Transform* parent) {
        return content::ui::PanelRoot<T>(parent)->gameObject();
    }

    // Each panel is entered twice: its builder as a template under "Chapter" plus the class name,
    // and a config entry that leads from the class name to that template. Both names come from the
    // same string in add, so they cannot differ.
    static void RegisterPanels() {
        auto config = std::make_shared<PanelConfig>();
        auto add = [&](const char* className, engine::Templates::Builder builder) {
            const std::string name = std::string("Chapter") + className;
            engine::Templates::Register(name, std::move(builder));
            config->Panels.push_back({className, name});
        };
        add(PanelGamePlay::kClassName, BuildHud);
        add(PanelLoadScene::kClassName, content::BuildPanelLoadScene);
        add(PanelTransition::kClassName, content::BuildPanelTransition);
        add(PanelLose::kClassName, content::BuildPanelLose);
        add(PanelWin::kClassName, content::BuildPanelWin);
        add(PanelPauseGame::kClassName, content::BuildPanelPauseGame);
        add(PanelHome::kClassName, PlainPanel<PanelHome>);
        add(PanelTextSpeech::kClassName, content::BuildPanelTextSpeech);
        add(PanelSuggestIngame::kClassName, content::BuildPanelSuggestIngame);
        engine::Resources::Register("PanelConfig", config);
    }

    PanelGamePlay* ShowHud() { return UIManager::ShowPanel<PanelGamePlay>(0); }
    ItemUIControl* StripControl() { return UIManager::Panel<PanelGamePlay>()->itemUIControl.get(); }
    // Searched for under the HUD at each call, so no pointer to the aim has to be kept in step
    // with the panel.
    RaycastHitItems* Aim() {
        return UIManager::Panel<PanelGamePlay>()->GetComponentInChildren<RaycastHitItems>(true);
    }
    static std::shared_ptr<engine::Picture> Icon(const char* name) { return content::items::Icon(name); }

    // The strip's slots in use, in order: icon name and count.
    Strip StripNow() {
        Strip out;
        // Slots not in use are passed over. Two gold keys share a slot, so they give one pair with
        // the count 2 and not two pairs.
        for (const auto& slot : StripControl()->lstItemsPickUp)
            if (slot->InUse()) out.emplace_back(slot->GetSpriteItem()->name(), slot->GetCountItemCur());
        return out;
    }

    // A tap on a UI control, through the pointer as a player's finger: down, a frame, up, a frame.
    void Tap(engine::Component* control) {
        // The cast is unchecked, so the control has to be a UI element with a RectTransform.
        auto* rect = static_cast<engine::RectTransform*>(control->transform());
        engine::ScriptedInput& input = engine::Input::scripted();
        int finger = input.TouchDown(rect->WorldCenter());
        // The press gets a frame of its own before the release. A tap therefore moves the game on
        // by two frames, which tests with tight timing have to count.
        Step();
        input.TouchUp(finger);
        Step();
    }

    // A solid box on the centre line of the view, its near face `distance` ahead of the eye.
    engine::GameObject* AheadBox(const std::string& name, float distance, float depth = 1) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The box is placed by its middle, so half the depth is added: with distance 3 and depth 1
        // the middle is at 3.5 and the near face at 3.
        go->transform()->SetPosition({0, kEye, distance + depth / 2});
        go->AddComponent<engine::BoxCollider>()->size = {1, 1, depth};
        return go;
    }

    // The player as the template makes it, at a map with revive points, both known to the
    // controller as a chapter load leaves them.
    void StartMapWithPlayer() {
        // The map is built first, because the player is then created at the position of its spawn
        // point.
        RT().Build([&] {
            engine::GameObject* root = engine::GameObject::Create("TestMap");
            map = root->AddComponent<MapController>();
            content::kit::Floor(root->transform(), {.name = "Floor", .width = 60, .depth = 60});
            map->SpawnPlayer = content::kit::Point(
                root->transform(), {.name = "SpawnPlayer", .position = {0, content::kit::kStand, -5}});
            map->spawnRevivePlayer.push_back(content::kit::Point(
                root->transform(),
                {.name = "Revive 0", .position = {12, content::kit::kStand, 3}, .yaw = 90}));
        });
        engine::GameObject* player = engine::Instantiate("Player", map->SpawnPlayer->position(), {});
        // The controller is given the parts of the player and then the map, and the frame that
        // follows runs with both in place.
        game->UsePlayer(player->GetComponent<PlayerController>(), player->GetComponent<PlayerMovement>(),
                        player->GetComponent<CamPlayer>());
        game->UseMap(map);
        Step();
    }

    bool MusicPlaying(const char* name) { return AudioManager::GetMusicIsPlaying(name); }
    bool SoundPlaying(const char* name) { return AudioManager::GetSoundIsPlaying(name); }

    GameManager* manager = nullptr;
    GameController* game = nullptr;
    // Stays null until StartMapWithPlayer has run.
    MapController* map = nullptr;
};
