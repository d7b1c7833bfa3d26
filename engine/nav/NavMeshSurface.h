#pragma once
#include <memory>
#include <string>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/scene/Behaviour.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMeshData;

// The navigation mesh of the objects under this one: baked from their static solid colliders
// the first time anything needs it after the object woke (a map's load), and kept for as long
// as the object lives. While enabled it is the mesh agents walk and queries search (the one
// enabled last, when there are several).
class NavMeshSurface : public Behaviour {
  public:
    NavMeshBuildSettings settings;

    NavMeshSurface();
    ~NavMeshSurface() override;

    // Bakes now (again); false with one error line naming the surface when nothing walkable
    // came out, in which case agents stand still.
    bool BuildNavMesh();
    // Bakes if it has not yet; whether there is a mesh.
    bool EnsureBuilt();
    bool built() const { return tried_ && data_ != nullptr; }
    // Bumped by every bake: agents on an older mesh join the new one.
    int generation() const { return generation_; }
    // Polygons of the baked mesh (0 before or without one).
    int polygonCount() const;
    // Milliseconds the last bake took.
    double lastBakeMilliseconds() const { return bakeMs_; }

    // The Detour objects, for the navigation module and its benchmark.
    NavMeshData* data() const { return data_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<NavMeshData> data_;
    bool tried_ = false;
    int generation_ = 0;
    double bakeMs_ = 0;
};

// "Map3/Monsters/Vesper": an object's name with its parents', for error lines.
std::string NavObjectName(const class GameObject* go);

}  // namespace engine
