/*
 * Gathers the solid colliders under an object into one list of world-space triangles for the bake,
 * each marked walkable or not by its slope. Collect goes down the hierarchy and turns each shape
 * into a box or mesh triangles; AddBox and AddTriangle store the corners and pass the faces to
 * AddFacing, which sets the mark. Steep triangles stay in the list as barriers. The arrays must
 * keep in step: three floats a vertex, three indices and one mark a triangle.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Whether anything from `go` up to (and including) the surface's root moves or carves.
bool MovesOrCarves(const GameObject* go) {
    // The walk ends only at an object without a parent, so a Rigidbody above the surface's root
    // rules out everything below it too.
    for (const GameObject* g = go; g; g = g->parent()) {
        if (g->GetComponent<Rigidbody>() || g->GetComponent<NavMeshObstacle>() ||
            g->GetComponent<NavMeshAgent>())
            return true;
    }
    return false;
}

void Collect(const GameObject* go, int layerMask, NavMeshGeometry& out) {
    if (!go->activeInHierarchy()) return;
    // The range check guards the shift. An object off the mask adds nothing itself, but its
    // children are still visited, whereas an inactive one ends its whole branch.
    const bool onLayer = go->layer >= 0 && go->layer < 32 && (layerMask & (1 << go->layer)) != 0;
    if (onLayer) {
        for (const auto& c : go->components()) {
            auto* collider = dynamic_cast<const Collider*>(c.get());
            if (!collider || c->IsDestroyed() || !collider->enabled() || collider->isTrigger) continue;
            if (dynamic_cast<const CharacterController*>(collider)) continue;
            // The answer is the same for every collider on this object, so the loop ends here. It
            // is asked only once a usable collider turns up, which spares other objects the climb.
            if (MovesOrCarves(go)) break;
            const Transform* t = go->transform();
            if (auto* box = dynamic_cast<const BoxCollider*>(collider)) {
                out.AddBox(t, box->center, box->size);
            } else if (auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
                out.AddBox(t, sphere->center, Vector3::one() * (2 * sphere->radius));
            } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
                // The capsule becomes its enclosing box: radius 1 and height 4.8 along Y give 2 by
                // 4.8 by 2. A height below the diameter counts as the diameter.
                Vector3 size = Vector3::one() * (2 * capsule->radius);
                float length = std::max(capsule->height, 2 * capsule->radius);
                if (capsule->direction == CapsuleCollider::X) size.x = length;
                if (capsule->direction == CapsuleCollider::Y) size.y = length;
                if (capsule->direction == CapsuleCollider::Z) size.z = length;
                out.AddBox(t, capsule->center, size);
            } else if (auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
                const auto& v = mesh->vertices();
                const auto& tri = mesh->triangles();
                const int n = static_cast<int>(v.size());
                for (size_t i = 0; i + 2 < tri.size(); i += 3) {
                    if (tri[i] < 0 || tri[i] >= n || tri[i + 1] < 0 || tri[i + 1] >= n || tri[i + 2] < 0 ||
                        tri[i + 2] >= n)
                        continue;
                    out.AddTriangle(t->TransformPoint(v[static_cast<size_t>(tri[i])]),
                                    t->TransformPoint(v[static_cast<size_t>(tri[i + 1])]),
                                    t->TransformPoint(v[static_cast<size_t>(tri[i + 2])]));
                }
            }
        }
    }
    for (const auto& child : go->children()) Collect(child.get(), layerMask, out);
}

}  // namespace

NavMeshGeometry::NavMeshGeometry(float slopeDegrees)
    : cosSlope_(std::cos(std::clamp(slopeDegrees, 0.0f, 90.0f) * Mathf::Deg2Rad)) {}

NavMeshGeometry NavMeshGeometry::FromColliders(const GameObject* root, int layerMask, float slopeDegrees) {
    NavMeshGeometry out(slopeDegrees);
    if (root) Collect(root, layerMask, out);
    return out;
}

int NavMeshGeometry::AddVertex(Vector3 v) {
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return static_cast<int>(vertices.size() / 3) - 1;
}

void NavMeshGeometry::AddFacing(int a, int b, int c, Vector3 up) {
    triangles.insert(triangles.end(), {a, b, c});
    // The tolerance keeps a slope right at the limit walkable. With a limit of 45 degrees the
    // cosine is 0.707: a face tilted 30 degrees has up.y 0.866 and passes, one at 60 has 0.5 and
    // fails.
    walkable.push_back(up.y >= cosSlope_ - 1e-4f ? 1 : 0);
}

void NavMeshGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    // A mesh's winding is not trusted: a floor is walkable from whichever side faces up.
    Vector3 n = Vector3::Cross(b - a, c - a);
    float length = n.magnitude();
    // A triangle without area has no normal, and the division below would fail.
    if (length <= 1e-9f) return;
    Vector3 up(0, std::abs(n.y) / length, 0);
    AddFacing(AddVertex(a), AddVertex(b), AddVertex(c), up);
}

void NavMeshGeometry::AddBox(const Transform* transform, Vector3 center, Vector3 size) {
    Vector3 h = size * 0.5f;
    int first = static_cast<int>(vertices.size() / 3);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the corner number choose the + side in x, y and z: corner 5 is +x,
        // -y, +z.
        Vector3 local(center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                      center.z + ((i & 4) ? h.z : -h.z));
        AddVertex(transform ? transform->TransformPoint(local) : local);
    }
    // Each face by its corner bits and its outward normal in the box's space.
    struct Face {
        int a, b, c, d;
        Vector3 normal;
    };
    static constexpr Face kFaces[] = {
        {0, 2, 6, 4, {-1, 0, 0}}, {1, 5, 7, 3, {1, 0, 0}},  {0, 4, 5, 1, {0, -1, 0}},
        {2, 3, 7, 6, {0, 1, 0}},  {0, 1, 3, 2, {0, 0, -1}}, {4, 6, 7, 5, {0, 0, 1}},
    };
    // Each face splits into triangles a-b-c and a-c-d. The normal turns with the object and keeps
    // its sign, so an upright box is walkable on top and not underneath.
    for (const Face& f : kFaces) {
        Vector3 up = transform ? transform->TransformDirection(f.normal) : f.normal;
        AddFacing(first + f.a, first + f.b, first + f.c, up);
        AddFacing(first + f.a, first + f.c, first + f.d, up);
    }
}

Bounds NavMeshGeometry::bounds() const {
    if (vertices.empty()) return {};
    // Starts from the first vertex, since starting from zero would stretch the box to the origin.
    Vector3 lo(vertices[0], vertices[1], vertices[2]), hi = lo;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vector3 v(vertices[i], vertices[i + 1], vertices[i + 2]);
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace engine
