#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/kernel/TickBehaviour.h"

// A 3-D piece that a finger or the mouse presses, drags and lets go of in the world (a
// painting's piece, a ring, a limb). Screen points are the pointer's, in pixels.
class WorldPointerTarget {
  public:
    virtual ~WorldPointerTarget() = default;
    virtual void OnWorldPointerDown(engine::Vector2 screen) = 0;
    virtual void OnWorldPointerDrag(engine::Vector2 screen) = 0;
    virtual void OnWorldPointerUp(engine::Vector2 screen) = 0;
};

// Hands the pointer to the piece under it: a press casts the main camera's ray (every layer
// but the player's) and the first collider whose object carries a WorldPointerTarget takes
// the press, every frame the pointer is held, and the release. A finger, the mouse and the
// scenario's input all arrive as the engine's pointer, so they play alike.
class WorldPointer : public TickBehaviour {
  public:
    static constexpr float kReach = 300;

    void OnUpdate() override;
    // The piece held now, or null.
    engine::Component* Held() const { return held_.get(); }

  protected:
    void OnDisable() override;

  private:
    engine::Component* Pick(engine::Vector2 screen) const;
    WorldPointerTarget* Target() const;

    engine::Ref<engine::Component> held_;
};
