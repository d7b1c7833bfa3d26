#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/kernel/TickBehaviour.h"
#include "game/minigames/WorldPointer.h"

class PivotTable;
class RingSignal;
class ShadowRing;

// A ring of the pivot table. In the drag phase a finger carries it (unless its `idBlock` is
// 0) and drops it on an outline; in the rotate phase each tap turns it 60° over half a second.
class Ring : public TickBehaviour, public WorldPointerTarget {
  public:
    static constexpr float kTurn = 60;
    static constexpr float kTurnTime = 0.5f;
    // Carried this far above the table, flat.
    static constexpr float kLiftY = 0.12f;
    // Sent back to its rest place, it lies there a little smaller.
    static constexpr float kRestScale = 0.8f;
    // Below this it has left the world: it is put back where it started.
    static constexpr float kLostBelow = -50;

    std::vector<engine::Ref<RingSignal>> lstRingSignal;
    engine::Ref<::PivotTable> pivotTable;
    // The local y angle it turns to; normalised to [0, 360) on its first frame.
    float angleRotCorrect = 0;
    // The outline it belongs in; 0: it is never carried.
    int idBlock = 0;
    // A turn is under way.
    bool canRotClockLock = false;
    engine::Ref<::ShadowRing> shadowRing;
    engine::Ref<engine::Collider> meshCollider;
    engine::Vector3 offset;
    engine::Vector3 posStart;

    void Init();
    // Runs `eventDrag` in the drag phase and `enventClickRot` in the rotate phase, only while
    // the table is playable and no turn is under way.
    void ClickBlockPuzzle(const std::function<void()>& eventDrag,
                          const std::function<void()>& enventClickRot);
    void SetBlockMeshCollider(bool state);
    // The pointer at the ring's own screen depth, as a world point.
    engine::Vector3 MouseWorldPosition(engine::Vector2 screen) const;
    void SetRotClockLock(bool state) { canRotClockLock = state; }
    bool GetRotClockLock() const { return canRotClockLock; }

    // The drop onto what the camera's ray towards the pointer met (null: nothing).
    void Drop(engine::Collider* hit);
    void Turn();

    void OnWorldPointerDown(engine::Vector2 screen) override;
    void OnWorldPointerDrag(engine::Vector2 screen) override;
    void OnWorldPointerUp(engine::Vector2 screen) override;
    void OnUpdate() override;

  protected:
    void Start() override;

  private:
    void PickUp(engine::Vector2 screen);
    void BackToStart();
    bool dragging_ = false;
};
