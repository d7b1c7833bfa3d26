/*
 * Forwards its calls unchanged to the 2-D world of the current runtime, looked up afresh each
 * time, so no state is held here and a gravity set through it belongs to that runtime's world.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

Vector2 Physics2D::gravity() {
    return Physics2DWorld::Current().gravity();
}
void Physics2D::SetGravity(Vector2 g) {
    Physics2DWorld::Current().SetGravity(g);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return Physics2DWorld::Current().Raycast(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) {
    return Physics2DWorld::Current().CircleCast(origin, radius, direction, distance, layerMask);
}

}  // namespace engine
