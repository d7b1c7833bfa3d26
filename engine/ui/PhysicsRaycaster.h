#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

class GameObject;
struct Vector2;

// Put on the main camera so that a press no UI graphic takes goes on into the world: the
// event system casts a ray from that camera through the pointer and sends the press to the
// nearest solid collider's object (or the nearest of its parents with a handler), as it does
// for a graphic. Triggers and layers outside `eventMask` are passed through.
class PhysicsRaycaster : public Behaviour {
  public:
    int eventMask = ~(1 << 2);
    float maxDistance = 100;

    // The object under a screen point as seen by the main camera, when that camera carries an
    // enabled raycaster; null otherwise.
    static GameObject* Raycast(Vector2 screenPoint);
};

}  // namespace engine
