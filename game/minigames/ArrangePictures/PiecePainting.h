#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/kernel/TickBehaviour.h"
#include "game/minigames/WorldPointer.h"

class ArrangePictures;

// A piece of the painting, or (with `shadow`) the outline one piece belongs on. A piece is
// carried flat under the finger; let go over its own outline it rests there, over anything
// else it goes back to where it started, over nothing it stays where it was let go.
class PiecePainting : public TickBehaviour, public WorldPointerTarget {
  public:
    // The release ray's reach.
    static constexpr float kReach = 50;
    // Carried this far above its board (local y).
    static constexpr float kLiftY = 0.0001f;
    static constexpr float kLostBelow = -50;

    int idPiecePainting = 0;
    engine::Ref<::ArrangePictures> arrangePictures;
    // How far along x from its outline a placed piece rests.
    float distanceWithShadow = 0;
    bool shadow = false;
    engine::Ref<PiecePainting> shadowOfPiecePainting;
    engine::Ref<engine::Collider> meshCollider;
    engine::Vector3 offset;
    engine::Vector3 posStart;

    // Runs `action` only for a piece (never an outline) while the game is playable.
    void ClickBlockPuzzle(const std::function<void()>& action);
    void SetBlockMeshCollider(bool state);
    engine::Vector3 MouseWorldPosition(engine::Vector2 screen) const;
    int GetIdPiecePainting() const { return idPiecePainting; }
    bool GetShadowPiecePainting() const { return shadow; }
    bool GetHaveShadowOfPiecePainting() const { return shadowOfPiecePainting.get() != nullptr; }

    // The release onto what the ray met (null: nothing within reach).
    void Drop(engine::Collider* hit);

    void OnWorldPointerDown(engine::Vector2 screen) override;
    void OnWorldPointerDrag(engine::Vector2 screen) override;
    void OnWorldPointerUp(engine::Vector2 screen) override;
    void OnUpdate() override;

  protected:
    void Start() override;

  private:
    void BackToStart();
    bool dragging_ = false;
};
