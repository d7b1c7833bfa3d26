#pragma once
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// The surface where a signed distance field (negative inside) crosses zero, meshed over the
// box `min`..`max` on a grid of `cell`-sized cubes by surface nets: one vertex in each cube
// the surface passes through, at the mean of the crossings on its edges, pulled onto the
// surface, and a quad across every grid edge the surface crosses. The result is smooth,
// closed where the field closes inside the box, with normals from the field's gradient and
// triangles wound as every mesh of the game is. Empty when nothing crosses.
std::shared_ptr<Mesh> MeshDistanceField(const std::function<float(Vector3)>& field, Vector3 min, Vector3 max,
                                        float cell);

}  // namespace engine
