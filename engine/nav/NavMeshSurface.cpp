/*
 * Bakes a navigation mesh from the colliders under its object and owns the result. EnsureBuilt
 * bakes lazily and at most once per Awake, while BuildNavMesh bakes on every call. Each attempt
 * raises the generation, which is how obstacles notice that their cuts belong to an older mesh.
 */
#include "engine/nav/NavMeshSurface.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::string NavObjectName(const GameObject* go) {
    if (!go) return "(none)";
    std::string name = go->name;
    for (const GameObject* p = go->parent(); p; p = p->parent()) name = p->name + "/" + name;
    return name;
}

// Defined here, where NavMeshData is complete, because the header only forward declares it and
// unique_ptr needs the full type to delete it.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Awake() {
    // The mesh is baked on first need: by then every collider of the map has its values.
    tried_ = false;
}

void NavMeshSurface::OnEnable() {
    NavigationSystem::Current().Add(this);
}

void NavMeshSurface::OnDisable() {
    NavigationSystem::Current().Remove(this);
}

void NavMeshSurface::OnDestroy() {
    NavigationSystem::Current().Remove(this);
}

bool NavMeshSurface::EnsureBuilt() {
    if (!tried_) BuildNavMesh();
    return data_ != nullptr;
}

bool NavMeshSurface::BuildNavMesh() {
    // Set before the outcome is known, so a failed bake is not repeated, with its error line, each
    // time EnsureBuilt is called.
    tried_ = true;
    ++generation_;
    const auto start = std::chrono::steady_clock::now();
    NavMeshGeometry geometry =
        NavMeshGeometry::FromColliders(gameObject(), settings.layerMask, settings.agentSlope);
    auto data = std::make_unique<NavMeshData>();
    std::string error;
    const bool ok = data->Bake(geometry, settings, error);
    bakeMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!ok) {
        // A failed rebake also drops the previous mesh, so data() is null from here until a later
        // bake succeeds.
        data_.reset();
        Log::Error(NavObjectName(gameObject()) + ": no navigation mesh (" + error +
                   "); its agents stand still");
        return false;
    }
    data_ = std::move(data);
    return true;
}

int NavMeshSurface::polygonCount() const {
    return data_ ? data_->polygonCount() : 0;
}

}  // namespace engine
