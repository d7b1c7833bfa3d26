#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/TickBehaviour.h"

class PivotTable;

// A mark on a ring: a trigger tagged "RingSignal" that lights green while it touches the mark
// with the same number on a neighbouring ring. Each lighting asks the table for its win.
class RingSignal : public TickBehaviour {
  public:
    static engine::Color Lit() { return {0, 1, 0, 1}; }
    static engine::Color Unlit() { return {1, 1, 1, 1}; }

    engine::Ref<::PivotTable> pivotTable;
    engine::Ref<engine::MeshRenderer> meshRenSignal;
    // Its place in its ring's list: mark i pairs with mark i of every other ring.
    int idRingSignal = 0;
    bool isSignal = false;

    void SetMaterSignal(engine::Color colour);
    void ChangeMaterRingSignal(RingSignal* other, engine::Color colour, bool stateIsSignal);
    void SetIdRingSignal(int id) { idRingSignal = id; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    RingSignal* Partner(engine::Collider* other) const;
};
