#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/items/Items.h"

class CameraShake;

// A door leaf on a hinge, used through the interact button. A key door takes one carried key
// of its own icon (SpriteItem) and swings open for good; without one it rattles, as a locked
// door always does. The map's end door opens without a key, pulls the view through the
// doorway and moves the game on to the next map. Monster scenes and mini-games also fling
// doors open and shut through RotDoor and CloseDoor.
class Door : public Items {
  public:
    enum class TypeDoor { None = 0, DoorNeedKey = 1, DoorLocked = 2, DoorEndMap = 3 };

    static constexpr float kKeyTurnTime = 0.5f;
    static constexpr float kRattleStep = 0.1f;
    static constexpr int kRattleCount = 3;
    static constexpr float kChangeCamTime = 0.5f;
    static constexpr float kShakeTime = 2;
    static constexpr float kShakeStrength = 5;
    static constexpr float kPullTime = 5;
    // Real time from the start of the pull-through to the closing transition.
    static constexpr float kBlackCloseDelay = 2;
    // The curtain fades in over this many seconds of real time as the view is pulled through.
    static constexpr float kBlackCloseFade = 1;

    TypeDoor typeDoor = TypeDoor::None;
    // The leaf: its local rotation swings it about the vertical axis.
    engine::Ref<engine::Transform> door;
    // The key in the lock, hidden until the door is unlocked.
    engine::Ref<engine::Transform> key;
    float timeRotOrMoveDoor = 1;
    // The leaf's open angle, degrees about its local vertical axis.
    float rotAndDistanceMoveDoor = 90;
    bool doorTutorials = false;
    engine::TweenPtr rotDoor;
    // The end door's scripted view, where it travels to, and its effect.
    engine::Ref<engine::Transform> posMoveCam;
    engine::Ref<CameraShake> cam;
    engine::Ref<engine::GameObject> vfx;

    // Swings the leaf to local (0, rotY, 0) at an even pace, the shortest way.
    void RotDoor(float rotY, float timeRot, std::function<void()> comple);
    // Replaces the swing in progress, whose completion then never runs.
    void CloseDoor(float rotY, float timeRot, std::function<void()> comple);
    void CancelRotDoor();
    // The end-door sequence.
    void ReleaseDoorMagic();

  protected:
    void Start() override;
    void InteractItem() override;

  private:
    void UseKey();
    void OpenDoorKey(std::function<void()> comple);
    // Assumes a closed leaf: the angles are absolute.
    engine::Sequence LockedRattle();
    void PullThrough();
};
