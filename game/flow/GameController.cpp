/*
 * Carries a chapter from the request to play. LoadGame is the way in: it starts LoadMap, which
 * loads the scene, finds its map and calls Init to spawn the player, leaving the outcome in
 * started_. The callback given to the curtain reads started_ once the load is over and opens
 * either the play screen or the chapter list. A first spawn and a revive both end in PlacePlayer.
 * Other code reaches the controller through the events it subscribes to while enabled.
 */
#include "game/flow/GameController.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "game/data/GameManager.h"
#include "game/flow/MainCamController.h"
#include "game/flow/MapController.h"
#include "game/player/CamPlayer.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/services/Analytic.h"
// The flow resets and times the hints at every chapter load and revive.

namespace {
constexpr const char* kEyesOpen = "EyesOpen";

// Stands in for the curtain when there is none: waits for the load, then runs the callback. `then`
// is called without a test, so it must not be empty.
engine::Sequence AfterLoad(engine::SequenceHandle load, std::function<void()> then) {
    co_await load;
    then();
}

// Chapter ids count from 1 here, so 1 gives "Map1". ChooseChapter turns its 0-based card number
// into such an id.
std::string MapScene(int idChapter) {
    return "Map" + std::to_string(idChapter);
}

// The map controller of the most recently loaded scene of that name.
::MapController* FindMapIn(const std::string& sceneName) {
    // Counts down, so of two scenes with the same name the one later in the list is found first.
    for (int i = engine::SceneManager::sceneCount() - 1; i >= 0; --i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene || scene->name() != sceneName) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (auto* map = root->GetComponentInChildren<::MapController>()) return map;
        // The search ends at the first scene of that name even if it holds no map; going on could
        // return the map of an older copy.
        return nullptr;
    }
    return nullptr;
}
}  // namespace

void GameController::Awake() {
    Singleton<GameController>::Awake();
    // Fills the slot only while it is empty, so a second controller does not push out the first.
    // OnEnable compares against this slot.
    if (!Slot()) Slot() = this;
    // The controller has to outlive the scene change, because LoadMap runs on it and it holds the
    // references to player and map.
    engine::DontDestroyOnLoad(gameObject());
}

void GameController::OnEnable() {
    Singleton<GameController>::OnEnable();
    // A second controller is an authoring fault already reported; it must not act twice.
    if (Slot() && Slot().get() != this) return;
    // No callback is passed, so DelayTime starts nothing; going on to the next chapter is left to
    // exitReached.
    subscriptions_.Add(&GameEvents::exitDoorOpened,
                       [this](float seconds) { ChangeCam(false, seconds, nullptr); });
    // The event is passed by reference: setting `taken` tells its sender that the hand-over was
    // accepted, and `then` is moved out to run when the blend time is over.
    subscriptions_.Add(&GameEvents::viewHandOver, [this](GameEvents::ViewHandOver& handOver) {
        handOver.taken = true;
        ChangeCam(handOver.toPlayer, handOver.seconds, std::move(handOver.then));
    });
    // The location must be stored before ReviveGame, which asks the map for its current revive
    // point.
    subscriptions_.Add(&GameEvents::reviveAtAsked, [this](int location) {
        if (!mapController_) return;
        mapController_->SetLocationSpawnRevive(location);
        ReviveGame();
    });
    // The inner callback captures nothing and looks the controller up when it runs, so a
    // controller that has gone by then is simply skipped.
    subscriptions_.Add(&GameEvents::exitReached, [](float fade) {
        GameEvents::Current().transitionAsked.Invoke({"BlackClose", fade, [] {
                                                          if (GameController* controller =
                                                                  GameController::Instance())
                                                              controller->NextMapInGame();
                                                      }});
    });
}

void GameController::OnDisable() {
    Singleton<GameController>::OnDisable();
    subscriptions_.Clear();
}

void GameController::Start() {
    Singleton<GameController>::Start();
    engine::Time::SetTargetFrameRate(60);
}

void GameController::PlayGame() {
    GameManager* manager = GameManager::Instance();
    // Without a GameManager there is no saved level, and play starts at chapter 1.
    LoadGame(manager ? manager->Level() : 1, kEyesOpen);
}

void GameController::ChooseChapter(int chapter) {
    LoadGame(chapter + 1, kEyesOpen);
}

void GameController::NextMapInGame() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    engine::Ref<GameController> self(this);
    engine::Ref<GameManager> managerRef(manager);
    // One of two callbacks continues the flow: the first loads the next chapter, the second asks
    // for the win screen. Level() is read inside the callback, so it gives the level as it stands
    // then, and both references are tested in case an object has gone meanwhile.
    manager->IncreaseLevelCurrent(
        [self, managerRef] {
            if (self && managerRef) self->LoadGame(managerRef->Level(), kEyesOpen);
        },
        [] { GameEvents::Current().winScreenAsked.Invoke(); });
}

void GameController::LoadGame(int idChapter, const std::string& nameTransition) {
    if (loading_.IsRunning()) {
        // A second tap while the curtain is up: the chapter already on its way wins.
        engine::Log::Info("GameController: " + MapScene(idChapter) +
                          " asked for while a chapter loads; ignored");
        return;
    }
    // Logged after the guard above, so an ignored second tap does not count as a level start.
    Analytic::LogLevelStart(idChapter);
    GameEvents::Current().chapterLoading.Invoke();
    GameEvents::CurtainAsked curtain;
    // A listener fills in `curtain.cover`; if it is still empty after this call, nobody offered a
    // curtain.
    GameEvents::Current().curtainAsked.Invoke(curtain);
    // Must be cleared before LoadMap starts: its early exits leave started_ alone, so this false
    // is what reports a failed load.
    started_ = false;
    loading_ = engine::StartSequence(this, LoadMap(idChapter));
    engine::Ref<GameController> self(this);
    // Runs after the load, under the curtain if there is one. Only a chapter that got its player
    // reaches the play screen. The hint timer is asked for with false in chapter 1 and true from
    // chapter 2 on.
    auto onDark = [self, nameTransition, idChapter] {
        if (!self) return;
        GameEvents& events = GameEvents::Current();
        if (!self->started_) {
            // Nothing to play: the chapter list lets the player choose again.
            events.chapterListAsked.Invoke();
            return;
        }
        events.playScreenAsked.Invoke();
        events.transitionAsked.Invoke({nameTransition, 0, nullptr});
        // The first chapter teaches instead: its tutorial starts the hints when it ends.
        events.hintTimerAsked.Invoke(idChapter != 1);
    };
    if (curtain.cover) {
        curtain.cover(loading_, onDark);
    } else {
        engine::Log::Error("GameController: no scene-load curtain; the chapter starts uncovered");
        engine::StartSequence(this, AfterLoad(loading_, onDark));
    }
}

// A sequence that ends early on failure. started_ becomes true only if the scene loads, holds a
// map and Init spawns a complete player.
engine::Sequence GameController::LoadMap(int idChapter) {
    const std::string name = MapScene(idChapter);
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(name);
    auto loaded = [op] { return op->isDone; };
    co_await engine::WaitUntil(loaded);
    if (op->failed) {
        engine::Log::Error(name + ": the chapter has no scene; chapter " + std::to_string(idChapter) +
                           " does not start");
        // Leaves before mapController_ and the player are touched, so both still refer to whatever
        // was there before.
        co_return;
    }
    mapController_ = FindMapIn(name);
    if (!mapController_) {
        engine::Log::Error(name + ": the scene has no MapController; the chapter does not start");
        // The old player would be left falling through an empty scene.
        if (playerController_) engine::Destroy(playerController_->gameObject());
        co_return;
    }
    started_ = Init();
}

// Replaces the old player with a new one at the map's spawn point. The old player is destroyed on
// the failing paths too, so a failed start does not leave it behind.
bool GameController::Init() {
    ::MapController* map = mapController_.get();
    engine::Transform* spawn = map ? map->SpawnPlayer.get() : nullptr;
    if (!spawn) {
        if (map) engine::Log::Error(map->MapName() + ": the MapController has no SpawnPlayer point");
        if (playerController_) engine::Destroy(playerController_->gameObject());
        return false;
    }
    if (playerController_) engine::Destroy(playerController_->gameObject());
    engine::GameObject* player =
        engine::Instantiate(playerPrefab, spawn->position(), engine::Quaternion::identity());
    if (!player) {
        engine::Log::Error(map->MapName() + ": the player template \"" + playerPrefab +
                           "\" could not be made");
        return false;
    }
    playerMovement_ = player->GetComponent<::PlayerMovement>();
    playerController_ = player->GetComponent<::PlayerController>();
    camPlayer_ = player->GetComponent<::CamPlayer>();
    // All three parts are required, because PlacePlayer uses the camera and the controller without
    // testing them. An incomplete player is destroyed again.
    if (!playerMovement_ || !playerController_ || !camPlayer_) {
        engine::Log::Error("GameController: the player template \"" + playerPrefab +
                           "\" lacks PlayerMovement, PlayerController or CamPlayer");
        engine::Destroy(player);
        return false;
    }
    PlacePlayer(spawn);
    return true;
}

// Shared by spawn and revive. The caller must make sure that `point`, playerController_ and
// camPlayer_ are set; Init and ReviveGame both check first.
void GameController::PlacePlayer(engine::Transform* point) {
    // A player caught while riding a platform must not stay its child at the new point.
    SetParentDefaultPlayer();
    const engine::Vector3 euler = point->eulerAngles();
    // The first argument keeps the point's full angles, the second only its heading: a point at
    // (20, 90, 0) gives Euler(0, 90, 0), so a tilted point does not tilt that rotation.
    camPlayer_->SetRotCamFirstGame(euler, engine::Quaternion::Euler(0, euler.y, 0));
    playerController_->OnStartPlayer(point);
}

// Brings the same player back on the same map without loading anything. Both are checked first,
// since a revive may be asked for when no chapter is up.
void GameController::ReviveGame() {
    ::MapController* map = mapController_.get();
    if (!map || !playerController_ || !camPlayer_) {
        engine::Log::Error("GameController: revive with no map or no player loaded");
        return;
    }
    engine::Transform* point = map->PosSpawnRevive();
    if (!point) {
        // The revive was paid for: the start of the map is better than none.
        point = map->SpawnPlayer.get();
        if (!point) {
            engine::Log::Error(map->MapName() + ": no revive point and no SpawnPlayer point; no revive");
            return;
        }
        engine::Log::Error(map->MapName() + ": reviving at the SpawnPlayer point instead");
    }
    PlacePlayer(point);
    // Undoes EndGame, which switched both objects off. The player is placed before it is switched
    // on, so it does not appear at the old spot.
    playerController_->gameObject()->SetActive(true);
    map->gameObject()->SetActive(true);
    // Asks for the hints in every chapter, the first included, unlike a chapter load.
    GameEvents::Current().hintTimerAsked.Invoke(true);
}

// Only switches the objects off and keeps the references, which ReviveGame needs to switch them on
// again.
void GameController::EndGame() {
    if (playerController_) playerController_->gameObject()->SetActive(false);
    if (mapController_) mapController_->gameObject()->SetActive(false);
}

void GameController::ChangeCam(bool stateCam, float timeChangeCam, std::function<void()> acChangeCam) {
    // The blend time has to be set before the view changes, as it applies to the next newly live
    // view. For example, ChangeCam(false, 2, f) stops the player now and runs f two seconds later.
    if (mainCamController_) mainCamController_->SetTimeChangeCam(timeChangeCam);
    if (camPlayer_) camPlayer_->SetCamPlayer(stateCam);
    if (playerMovement_) playerMovement_->canMove = stateCam;
    DelayTime(timeChangeCam, std::move(acChangeCam));
}

::MainCamController* GameController::mainCamController() const {
    return mainCamController_.get();
}
void GameController::SetMainCamController(::MainCamController* controller) {
    mainCamController_ = controller;
}
::PlayerController* GameController::PlayerController() const {
    return playerController_.get();
}
::PlayerMovement* GameController::PlayerMovement() const {
    return playerMovement_.get();
}
::CamPlayer* GameController::CamPlayer() const {
    return camPlayer_.get();
}
::MapController* GameController::MapController() const {
    return mapController_.get();
}
void GameController::UseMap(::MapController* map) {
    mapController_ = map;
}

// Stores the parts unchecked. The next chapter load that spawns a player replaces them.
void GameController::UsePlayer(::PlayerController* controller, ::PlayerMovement* movement,
                               ::CamPlayer* look) {
    playerController_ = controller;
    playerMovement_ = movement;
    camPlayer_ = look;
}

void GameController::SetParentDefaultPlayer() {
    if (playerController_) playerController_->SetParentDefault();
}

// An empty callback starts no sequence, which lets Delay call `comple` without a test.
void GameController::DelayTime(float timeDelay, std::function<void()> comple) {
    if (comple) engine::StartSequence(this, Delay(timeDelay, std::move(comple)));
}

// The callback is taken by value so that the sequence owns it during the wait.
engine::Sequence GameController::Delay(float timeDelay, std::function<void()> comple) {
    co_await engine::WaitForSeconds{timeDelay};
    comple();
}
