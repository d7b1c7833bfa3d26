#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/Singleton.h"

class CamPlayer;
class MainCamController;
class MapController;
class PlayerController;
class PlayerMovement;

// Runs a chapter: loads its scene behind the curtain, spawns the player at the map's spawn
// point, revives the player at the current checkpoint, freezes the map under result screens
// and hands the view between the player's camera and scripted scene cameras.
class GameController : public Singleton<GameController> {
  public:
    // The player template's name.
    std::string playerPrefab = "Player";

    // The main camera's controller, which blends between views; set by the first scene.
    ::MainCamController* mainCamController() const;
    void SetMainCamController(::MainCamController* controller);
    // The current player's parts, set at each spawn; none before the first.
    ::PlayerController* PlayerController() const;
    ::PlayerMovement* PlayerMovement() const;
    ::CamPlayer* CamPlayer() const;
    // The current map's directory, found after each load; none outside a chapter.
    ::MapController* MapController() const;
    // A player and a map put in place by hand (a test's room), as a load would.
    void UsePlayer(::PlayerController* controller, ::PlayerMovement* movement, ::CamPlayer* look);
    void UseMap(::MapController* map);

    // The saved current chapter.
    void PlayGame();
    // A chapter card: `chapter` is 0-based.
    void ChooseChapter(int chapter);
    // The exit door: the next chapter, or the win screen after the last.
    void NextMapInGame();
    // After a paid revive: back at the current revive point of the same map.
    void ReviveGame();
    // The map stops responding while a result or home screen is up.
    void EndGame();
    // false hands the view to a scripted camera (the player stops at once), true gives it
    // back; `acChangeCam` runs `timeChangeCam` seconds of game time later.
    void ChangeCam(bool stateCam, float timeChangeCam, std::function<void()> acChangeCam);
    // Off a moving platform, back to the scene root.
    void SetParentDefaultPlayer();

  protected:
    void Awake() override;
    void Start() override;
    // The exit door hands the view to its scene camera and, once through, on to the next
    // chapter behind the closing transition.
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameEvents::Subscriptions subscriptions_;
    void LoadGame(int idChapter, const std::string& nameTransition);
    // Spawns the player on the loaded map; false when the map cannot take a player.
    bool Init();
    void DelayTime(float timeDelay, std::function<void()> comple);
    engine::Sequence LoadMap(int idChapter);
    engine::Sequence Delay(float timeDelay, std::function<void()> comple);
    // The view and the player at a spawn or revive point.
    void PlacePlayer(engine::Transform* point);

    engine::Ref<::MainCamController> mainCamController_;
    engine::Ref<::PlayerController> playerController_;
    engine::Ref<::PlayerMovement> playerMovement_;
    engine::Ref<::CamPlayer> camPlayer_;
    engine::Ref<::MapController> mapController_;
    engine::SequenceHandle loading_;
    // Whether the chapter being loaded came up with a player in it.
    bool started_ = false;
};
