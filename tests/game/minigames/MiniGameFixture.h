/*
 * Sets up a playable chapter for mini-game tests and offers helpers that act as the player would.
 * The constructor registers the sounds, starts the map with its player, shows the HUD and then
 * wires the camera brain, hint timer and test puzzle HUD into them. Place() adds a puzzle to the
 * map, AimAndPress() turns the view onto it and taps the interact button, and the small queries
 * read the outcome. Hint switches are recorded in `hints` as they are raised.
 */
#pragma once
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ObjectPath.h"
#include "game/flow/MainCamController.h"
#include "game/guidance/ShowSuggestController.h"
#include "game/items/ChapterFixture.h"
#include "game/minigames/MiniGameInMap.h"
#include "game/minigames/MiniGameUI.h"
#include "game/minigames/TestPuzzle.h"

// A chapter in play with the camera brain blending between the player's view and scripted
// ones, the hint timer, and the HUD holding the test puzzle's HUD.
class MiniGameTest : public ChapterTest {
  protected:
    MiniGameTest() {
        // Works on a copy of the loaded config, so the clips added here do not pile up in the
        // loaded object from test to test. The copy is registered before AudioManager::Init(), so
        // that the manager can find it.
        auto config =
            std::make_shared<AudioConfig>(*engine::Resources::Load<AudioConfig>(AudioConfig::kResourceName));
        for (const char* name : {"Correct", "Button3D"})
            config->AudioSoundData.push_back(
                {name, engine::AudioClip::Create(name, std::vector<float>(8000, 0.0f), 1, 8000), false});
        engine::Resources::Register(AudioConfig::kResourceName, config);
        AudioManager::Init();
        // The map, player and HUD have to exist before the build below, which hangs the puzzle HUD
        // under `hud` and gives the camera controller to `game`.
        StartMapWithPlayer();
        hud = ShowHud();
        RT().Build([&] {
            engine::GameObject* camera = engine::ObjectPath::Find("Main Camera");
            auto* brain = camera->AddComponent<engine::CameraBrain>();
            auto* cams = camera->AddComponent<MainCamController>();
            cams->cameraBrain = brain;
            game->SetMainCamController(cams);
            timer =
                engine::GameObject::Create("ShowSuggestController")->AddComponent<ShowSuggestController>();
            timer->timeShowSuggest = 30;
            engine::GameObject* ui = engine::GameObject::Create("TestPuzzleUI", hud->transform());
            puzzleUI = ui->AddComponent<TestPuzzleUI>();
            ui->SetActive(false);
        });
        // This list is where an entered puzzle looks for its HUD. With the list empty, entry fails
        // with an error and the puzzle stays available.
        hud->lstMiniGameUI.push_back(puzzleUI);
        subscriptions.Add(&GameEvents::hintSwitched,
                          [this](const std::string& name, bool on) { hints.emplace_back(name, on); });
        Step();
    }

    // A puzzle box `ahead` units in front of the player's eye, with its camera (and key
    // camera) off to the side, as a scene authors it.
    TestPuzzle* Place(const std::string& name, int id, float x = 0, bool keyCam = false) {
        TestPuzzle* puzzle = nullptr;
        RT().Build([&] {
            // Placing from the eye keeps the box level with the view. An x of -2.5 or 2.5 puts two
            // boxes, each 2 wide, at -3.5 to -1.5 and 1.5 to 3.5, so neither hides the other.
            const engine::Vector3 eye = game->CamPlayer()->camTarget->transform()->position();
            engine::GameObject* go = engine::GameObject::Create(name, map->transform());
            go->tag = "Items";
            go->transform()->SetPosition(eye + engine::Vector3{x, 0, 6});
            // The collider goes on before the puzzle, whose creation hook picks up the box already
            // on its object.
            go->AddComponent<engine::BoxCollider>()->size = {2, 2, 1};
            puzzle = go->AddComponent<TestPuzzle>();
            puzzle->typeItem = TypeItem::Interact;
            puzzle->idMiniGame = id;
            puzzle->cam = View("Cam", go, {0, 2, -3});
            if (keyCam) puzzle->camLookKey = View("CamKey", go, {3, 2, -3});
            engine::GameObject* overlay = engine::GameObject::Create("Tutorial", go->transform());
            overlay->SetActive(false);
            puzzle->tutorialsInMiniGame = overlay;
        });
        map->lstMiniGameInMap.push_back(puzzle);
        Step();
        return puzzle;
    }
    static engine::GameObject* View(const char* name, engine::GameObject* parent, engine::Vector3 at) {
        engine::GameObject* view = engine::GameObject::Create(name, parent->transform());
        view->transform()->SetLocalPosition(at);
        view->AddComponent<engine::VirtualCamera>();
        // The view starts switched off, so its camera cannot take over before a puzzle turns it
        // on.
        view->SetActive(false);
        return view;
    }

    // Aims the player's view at the puzzle (the middle of its box) and taps the interact
    // button, as a player would.
    bool AimAndPress(MiniGameInMap* puzzle) {
        // Aims at the box centre in world space, since a collider may sit away from its object's
        // origin. A puzzle without a box is aimed at by its position.
        const engine::BoxCollider* box = puzzle->boxCollider.get();
        const engine::Vector3 at =
            box ? puzzle->transform()->TransformPoint(box->center) : puzzle->transform()->position();
        const engine::Vector3 to = at - game->CamPlayer()->camTarget->transform()->position();
        // For a puzzle 2.5 to the right and 6 ahead, atan2(2.5, 6) gives a yaw of about 22.6
        // degrees, and the pitch is 0 at eye height.
        const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
        const float pitch = -std::atan2(to.y, std::hypot(to.x, to.z)) * engine::Mathf::Rad2Deg;
        game->CamPlayer()->SetRotCamPlayer({pitch, yaw}, engine::Quaternion::Euler(pitch, yaw, 0));
        for (int i = 0; i < 3; ++i) Step();
        // Returns false without tapping, which is how tests show that a finished puzzle can no
        // longer be chosen.
        if (!Selected(puzzle)) return false;
        Seconds(0.6);  // a press clicks at most once per 0.5 s
        Tap(Aim()->btnInteractItems.get());
        return true;
    }
    bool Selected(MiniGameInMap* puzzle) { return Aim()->selection.get() == puzzle->transform(); }
    bool Live(const engine::Ref<engine::GameObject>& view) {
        // The null check comes first because camLookKey stays unset unless Place() is asked for a
        // key camera.
        return view && view->activeInHierarchy() && view->GetComponent<engine::VirtualCamera>()->IsLive();
    }
    bool HudUp() { return puzzleUI->gameObject()->activeSelf(); }
    const char* StateOf(MiniGameInMap* p) { return MiniGameInMap::StateName(p->State()); }
    bool PlayerCanMove() { return game->PlayerMovement()->canMove; }

    PanelGamePlay* hud = nullptr;
    ShowSuggestController* timer = nullptr;
    TestPuzzleUI* puzzleUI = nullptr;
    GameEvents::Subscriptions subscriptions;
    std::vector<std::pair<std::string, bool>> hints;
};
