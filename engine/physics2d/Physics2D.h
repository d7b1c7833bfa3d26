#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

// The 2-D world of the current runtime, stepped at each fixed step. Queries see every
// collider where its transform is now and skip triggers; a cast does not report the
// colliders it starts inside.
class Physics2D {
  public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr int AllLayers = ~0;

    // (0, -9.81) until set.
    static Vector2 gravity();
    static void SetGravity(Vector2 g);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    // The first collider a circle meets when moved from origin along direction.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
