#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
bool SameLook(const Material& a, const Material& b) {
    return a.color == b.color && a.emission == b.emission && a.mainTexture == b.mainTexture &&
           a.mainTextureScale == b.mainTextureScale && a.mainTextureOffset == b.mainTextureOffset &&
           a.normalMap == b.normalMap && a.roughnessMap == b.roughnessMap && a.metallic == b.metallic &&
           a.roughness == b.roughness && a.normalStrength == b.normalStrength &&
           a.metresPerRepeat == b.metresPerRepeat && a.unlit == b.unlit;
}

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    return std::equal(a.data(), a.data() + 16, b.data());
}

// Components that only stand there: geometry, colliders, lights, sounds, labels.
bool OnlyStands(const Component* c) {
    return dynamic_cast<const Transform*>(c) || dynamic_cast<const MeshFilter*>(c) ||
           dynamic_cast<const MeshRenderer*>(c) || dynamic_cast<const Light*>(c) ||
           dynamic_cast<const Collider*>(c) || dynamic_cast<const TextLabel*>(c) ||
           dynamic_cast<const AudioSource*>(c) || dynamic_cast<const NavMeshObstacle*>(c) ||
           dynamic_cast<const NavMeshSurface*>(c);
}

bool Moves(const GameObject* g) {
    return std::any_of(g->components().begin(), g->components().end(),
                       [](const auto& c) { return !OnlyStands(c.get()); });
}

// What may move the object: the nearest object at or above it, short of its scene root object,
// that carries more than standing components; null when nothing does.
GameObject* Mover(GameObject* go) {
    for (GameObject* g = go; g && g->parent(); g = g->parent())
        if (Moves(g)) return g;
    return nullptr;
}

// The object's placement in its mover's space (in the world without one).
Matrix4x4 PlacementIn(const Transform& t, const GameObject* mover) {
    Matrix4x4 m = Matrix4x4::identity();
    for (const Transform* at = &t; at && at->gameObject() != mover; at = at->parent())
        m = Matrix4x4::TRS(at->localPosition(), at->localRotation(), at->localScale()) * m;
    return m;
}

struct Sphere {
    Vector3 center;
    float radius = 0;
};

struct Candidate {
    MeshRenderer* renderer;
    std::shared_ptr<Mesh> mesh;
    // In the mover's space; `bounds` in the world, as the scene stands at load.
    Matrix4x4 model;
    Sphere bounds;
};

struct StandingLight {
    bool directional;
    Vector3 position;
    float range;
};

// The scene's lights: those that stand still where they are, the others counted as reaching
// everything, as they may come anywhere.
struct SceneLights {
    std::vector<StandingLight> standing;
    int moving = 0;

    int Reaching(const Sphere& s) const {
        int n = moving;
        for (const auto& l : standing)
            if (l.directional || Vector3::Distance(l.position, s.center) - s.radius < l.range) ++n;
        return n;
    }
    bool RoomFor(const Sphere& s) const {
        return Reaching(s) + StaticBatch::kMovingLights <= kMaxLightsPerDraw;
    }
};

template <class Visit>
void Walk(GameObject* go, const Visit& visit) {
    visit(go);
    for (const auto& child : go->children()) Walk(child.get(), visit);
}

Sphere Around(const std::vector<Candidate>& pieces) {
    Vector3 lo = pieces[0].bounds.center, hi = lo;
    for (const auto& p : pieces) {
        Vector3 r(p.bounds.radius, p.bounds.radius, p.bounds.radius);
        lo = Vector3::Min(lo, p.bounds.center - r);
        hi = Vector3::Max(hi, p.bounds.center + r);
    }
    Sphere s{(lo + hi) * 0.5f, 0};
    for (const auto& p : pieces)
        s.radius = std::max(s.radius, Vector3::Distance(s.center, p.bounds.center) + p.bounds.radius);
    return s;
}
}  // namespace

// Gathers the candidates, groups them by look and splits each group until its parts are
// small enough and lit by few enough lights.
class StaticBatchBuilder {
    struct Group {
        Material look;
        GameObject* mover;
        const GameObject* owner;
        std::vector<Candidate> pieces;
    };

  public:
    explicit StaticBatchBuilder(Scene& scene) {
        for (const auto& root : scene.roots()) Walk(root.get(), [&](GameObject* go) { Visit(go); });
    }

    void Into(StaticBatch& batch) {
        for (auto& group : groups_) {
            std::vector<Candidate> pieces = group.pieces;
            Split(batch, group, pieces, 0);
        }
        std::vector<Candidate> casting;
        for (auto& group : groups_)
            if (!group.mover && !group.look.unlit && !group.look.transparent())
                for (auto& c : group.pieces)
                    if (c.renderer->inStaticBatch) casting.push_back(c);
        SplitCasters(batch, casting);
    }

  private:
    void Visit(GameObject* go) {
        for (const auto& c : go->components()) {
            if (auto* light = dynamic_cast<const Light*>(c.get())) {
                if (!Mover(go))
                    lights_.standing.push_back(
                        {light->type == Light::Type::Directional, go->transform()->position(), light->range});
                else
                    ++lights_.moving;
            }
        }
        auto* renderer = go->GetComponent<MeshRenderer>();
        auto* filter = go->GetComponent<MeshFilter>();
        if (!renderer || !filter || !filter->mesh || filter->mesh->triangles().empty()) return;
        if (!renderer->isActiveAndEnabled() || renderer->inStaticBatch) return;
        static const Material plain;
        const Material& m = renderer->material ? *renderer->material : plain;
        GameObject* mover = Mover(go);
        Candidate c{renderer, filter->mesh, PlacementIn(*go->transform(), mover), {}};
        RenderFrame scratch;
        const MeshDraw& d = scratch.AddMesh(c.mesh, RenderFrame::LocalToWorld(*go->transform()), go);
        c.bounds = {d.center, d.radius};
        // See-through surfaces are drawn far to near by their centres: only the pieces of one
        // thing (a cobweb's strands) are merged, so things still pass in front of each other.
        const GameObject* owner = m.transparent() ? go->parent() : nullptr;
        auto group = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
            return g.mover == mover && g.owner == owner && SameLook(g.look, m);
        });
        if (group == groups_.end()) group = groups_.insert(groups_.end(), {m, mover, owner, {}});
        group->pieces.push_back(std::move(c));
    }

    void Split(StaticBatch& batch, const Group& group, std::vector<Candidate>& pieces, int depth) {
        // A piece that is lit by more lights than a draw takes stays on its own, as before.
        std::erase_if(pieces, [&](const Candidate& c) { return !lights_.RoomFor(c.bounds); });
        if (pieces.size() < 2) return;
        Sphere around = Around(pieces);
        if ((around.radius <= StaticBatch::kMaxPartRadius && lights_.RoomFor(around)) || depth > 24) {
            if (lights_.RoomFor(around)) Merge(batch, group.mover, pieces, around);
            return;
        }
        std::vector<Candidate> high = Halve(pieces);
        Split(batch, group, pieces, depth + 1);
        Split(batch, group, high, depth + 1);
    }

    // Halves the pieces across the longest side of their centres, `pieces` keeping the low half.
    static std::vector<Candidate> Halve(std::vector<Candidate>& pieces) {
        Vector3 lo = pieces[0].bounds.center, hi = lo;
        for (const auto& p : pieces) {
            lo = Vector3::Min(lo, p.bounds.center);
            hi = Vector3::Max(hi, p.bounds.center);
        }
        Vector3 size = hi - lo;
        int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        auto middle = pieces.begin() + static_cast<std::ptrdiff_t>(pieces.size() / 2);
        std::nth_element(pieces.begin(), middle, pieces.end(),
                         [axis](const Candidate& a, const Candidate& b) {
                             return a.bounds.center[axis] < b.bounds.center[axis];
                         });
        std::vector<Candidate> high(std::make_move_iterator(middle), std::make_move_iterator(pieces.end()));
        pieces.erase(middle, pieces.end());
        return high;
    }

    static void SplitCasters(StaticBatch& batch, std::vector<Candidate>& pieces) {
        if (pieces.size() < 2) return;
        Sphere around = Around(pieces);
        if (around.radius <= StaticBatch::kMaxPartRadius) {
            StaticBatch::Part& part = batch.casters_.emplace_back();
            MergeInto(part, pieces, around);
            return;
        }
        std::vector<Candidate> high = Halve(pieces);
        SplitCasters(batch, pieces);
        SplitCasters(batch, high);
    }

    static void Merge(StaticBatch& batch, GameObject* mover, const std::vector<Candidate>& pieces,
                      const Sphere& around) {
        StaticBatch::Part& part = batch.parts_.emplace_back();
        MergeInto(part, pieces, around);
        for (const Candidate& c : pieces) c.renderer->inStaticBatch = true;
        part.mover = mover;
        part.moves = mover != nullptr;
        if (!mover)
            for (const Candidate& c : pieces)
                if (auto o = OccluderOf(c)) part.occluders.push_back(*o);
    }

    // A scaled cube that is a wall or a slab: its middle rectangle.
    static std::optional<Occluder> OccluderOf(const Candidate& c) {
        if (c.mesh != Mesh::Primitive(PrimitiveType::Cube)) return std::nullopt;
        std::array<Vector3, 3> half;
        for (int i = 0; i < 3; ++i)
            half[static_cast<size_t>(i)] = Vector3(c.model(0, i), c.model(1, i), c.model(2, i)) * 0.5f;
        std::sort(half.begin(), half.end(),
                  [](Vector3 a, Vector3 b) { return a.sqrMagnitude() < b.sqrMagnitude(); });
        float thin = half[0].magnitude(), middle = half[1].magnitude();
        if (middle * 2 < StaticBatch::kOccluderSide || thin * 2 > middle) return std::nullopt;
        return Occluder{c.model.MultiplyPoint3x4(Vector3::zero()), half[1], half[2]};
    }

    static void MergeInto(StaticBatch::Part& part, const std::vector<Candidate>& pieces,
                          const Sphere& around) {
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uv;
        std::vector<int> triangles;
        for (const Candidate& c : pieces) {
            const Mesh& m = *c.mesh;
            const int first = static_cast<int>(vertices.size());
            Matrix4x4 normalMatrix = c.model.inverse().transpose();
            for (size_t i = 0; i < m.vertices().size(); ++i) {
                vertices.push_back(c.model.MultiplyPoint3x4(m.vertices()[i]));
                Vector3 n = i < m.normals().size() ? m.normals()[i] : Vector3::up();
                normals.push_back(normalMatrix.MultiplyVector(n).normalized());
                uv.push_back(i < m.uv().size() ? m.uv()[i] : Vector2::zero());
            }
            for (int t : m.triangles()) triangles.push_back(first + t);
            const auto& material = c.renderer->material;
            part.pieces.push_back({c.renderer, material, material ? *material : Material(), c.mesh,
                                   c.mesh->version(), c.model});
        }
        part.mesh = std::make_shared<Mesh>();
        part.mesh->SetVertices(std::move(vertices));
        part.mesh->SetNormals(std::move(normals));
        part.mesh->SetUVs(std::move(uv));
        part.mesh->SetTriangles(std::move(triangles));
        part.material = part.pieces[0].was;
        // A moving part's bounds follow it: the renderer works them out of its mesh.
        part.center = around.center;
        part.radius = around.radius;
    }

    SceneLights lights_;
    std::vector<Group> groups_;
};

StaticBatch* StaticBatch::Build(Scene& scene) {
    StaticBatchBuilder builder(scene);
    auto* go = GameObject::Create("Static Batch");
    auto* batch = go->AddComponent<StaticBatch>();
    builder.Into(*batch);
    if (!batch->parts_.empty()) return batch;
    Destroy(go);
    return nullptr;
}

void StaticBatch::Release() {
    for (Part& part : parts_)
        for (Piece& p : part.pieces)
            if (MeshRenderer* r = p.renderer.get()) r->inStaticBatch = false;
    parts_.clear();
    casters_.clear();
}

void StaticBatch::DropCasters() const {
    casters_.clear();
}

int StaticBatch::pieceCount() const {
    return std::accumulate(parts_.begin(), parts_.end(), 0,
                           [](int n, const Part& p) { return n + static_cast<int>(p.pieces.size()); });
}

// Hidden with its mover (an item put away), a part waits to be shown again.
bool StaticBatch::Hidden(const Part& part) {
    GameObject* mover = part.mover.get();
    return part.moves && mover && !mover->activeInHierarchy();
}

bool StaticBatch::StillStanding(const Part& part) const {
    for (const Piece& p : part.pieces) {
        MeshRenderer* r = p.renderer.get();
        if (!r || !r->isActiveAndEnabled() || r->material != p.material) return false;
        if (p.material && !SameLook(*p.material, p.was)) return false;
        auto* filter = r->GetComponent<MeshFilter>();
        if (!filter || filter->mesh != p.mesh || p.mesh->version() != p.meshVersion) return false;
        if (!SameMatrix(PlacementIn(*r->transform(), part.mover.get()), p.model)) return false;
    }
    return true;
}

void StaticBatch::Dissolve(Part& part, RenderFrame& frame, const RenderView& view) const {
    part.dissolved = true;
    for (Piece& p : part.pieces) {
        MeshRenderer* r = p.renderer.get();
        if (!r) continue;
        r->inStaticBatch = false;
        // Drawn from here this frame, from the next on by itself. Should the renderer's list
        // still come to it this frame, an opaque surface drawn twice looks the same.
        if (r->isActiveAndEnabled()) r->Collect(frame, view);
    }
    part.pieces.clear();
    part.mesh.reset();
}

void StaticBatch::Collect(RenderFrame& frame, const RenderView& view) const {
    // Every part is checked before any is drawn: a world part that dissolves takes the shared
    // casters with it, and the parts drawn before it must then cast on their own.
    for (Part& part : parts_) {
        if (part.dissolved || Hidden(part)) continue;
        if ((part.moves && !part.mover) || !StillStanding(part)) {
            if (!part.moves) DropCasters();
            Dissolve(part, frame, view);
        }
    }
    for (const Part& part : parts_) {
        if (part.dissolved || Hidden(part)) continue;
        GameObject* mover = part.mover.get();
        if (part.moves) {
            // Owned by the mover, so a highlight on it lights the merged part too.
            MeshDraw& d = frame.AddMesh(part.mesh, RenderFrame::LocalToWorld(*mover->transform()), mover);
            MeshRenderer::FillMaterial(d, part.material);
            continue;
        }
        MeshDraw& d = frame.meshes.emplace_back();
        d.mesh = part.mesh;
        d.center = part.center;
        d.radius = part.radius;
        d.owner = gameObject();
        MeshRenderer::FillMaterial(d, part.material);
        d.castsShadow = casters_.empty();
        frame.occluders.insert(frame.occluders.end(), part.occluders.begin(), part.occluders.end());
    }
    for (const Part& part : casters_) {
        MeshDraw& d = frame.casters.emplace_back();
        d.mesh = part.mesh;
        d.center = part.center;
        d.radius = part.radius;
        d.owner = gameObject();
    }
}

}  // namespace engine
