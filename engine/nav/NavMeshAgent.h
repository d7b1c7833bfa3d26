#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class NavMeshSurface;

// Walks its object over the active navigation mesh, in a crowd with every other agent there:
// it plans a path to its destination, follows it at up to `speed` units a second gaining
// speed at `acceleration`, turns to face where it goes at `angularSpeed` degrees a second and
// stops `stoppingDistance` short. It moves in game time, so it stands still while the time
// scale is 0. Code that moves the object itself puts the agent there (on the mesh) too.
//
// Faults never stop the game: with no mesh, off the mesh, or with a destination off the mesh
// the agent stands still and writes one error line naming its object, once per fault.
class NavMeshAgent : public Behaviour {
  public:
    float speed = 3.5f;
    float angularSpeed = 120;
    float acceleration = 8;
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    // The object's origin above the mesh surface.
    float baseOffset = 0;
    bool updatePosition = true;
    bool updateRotation = true;
    // Holds the agent where it is, keeping its path.
    bool isStopped = false;

    // Asks for a path to `target` (taken to the mesh within the agent's reach); it is planned
    // in the crowd's next steps (`pathPending` meanwhile). False when the agent or the target
    // is off the mesh.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    // Puts the agent at `position` (taken to the mesh); false when that is off the mesh.
    bool Warp(Vector3 position);
    // A path from where the agent stands to `target`, now; false and an invalid path when
    // either is off the mesh.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;

    bool hasPath() const;
    bool pathPending() const;
    // Along the path from the agent to its end; infinity while the path is pending, 0 without one.
    float remainingDistance() const;
    NavMeshPathStatus pathStatus() const;
    Vector3 velocity() const;
    bool isOnNavMesh() const;
    // The corners of the path ahead, starting where the agent stands (for the debug overlay).
    std::vector<Vector3> PathCorners() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class NavigationSystem;
    // The navigation module's steps around each crowd update.
    void NoSurface();
    void BeforeStep(NavMeshSurface* surface);
    void AfterStep(NavMeshSurface* surface, float deltaTime);

    NavMeshSurface* Joined() const;
    bool Join(NavMeshSurface* surface, Vector3 position);
    void Leave();
    void Report(const std::string& fault, const std::string& text);
    void Request(Vector3 target);

    Ref<NavMeshSurface> surface_;
    int index_ = -1;
    int generation_ = 0;
    // Where the agent last put its object: anything else means code moved it.
    Vector3 written_;
    Vector3 destination_;
    // A destination asked for while the previous one was still being planned.
    bool deferred_ = false;
    Vector3 deferredTarget_;
    bool requested_ = false;
    Vector3 requestedTarget_;
    float appliedSpeed_ = -1;
    bool placementFailed_ = false;
    std::set<std::string> reported_;
};

}  // namespace engine
