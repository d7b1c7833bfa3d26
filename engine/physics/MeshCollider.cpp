/*
 * Owns the triangle arrays and lends them to the physics world by pointer.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    // The array pointers in shape() stay the same after a change, so only this number makes the
    // new shape compare unequal to the old one.
    ++version_;
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    // Borrowed, not copied: the returned shape must not outlive this collider.
    s.vertices = &vertices_;
    s.triangles = &triangles_;
    s.meshVersion = version_;
    return s;
}

}  // namespace engine
