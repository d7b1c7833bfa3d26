#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class DebugDraw;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

// The runtime's navigation: which surfaces are enabled, the agents walking them and the
// obstacles carving them. Once a frame, after the update hooks and sequences have set their
// destinations, it carves what moved, steps every surface's crowd by the frame's game time
// (nothing moves while the time scale is 0) and puts each agent's object where its agent is.
class NavigationSystem {
  public:
    NavigationSystem();
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;
    static NavigationSystem& Current();

    void Add(NavMeshSurface* surface);
    void Remove(NavMeshSurface* surface);
    void Add(NavMeshAgent* agent);
    void Remove(NavMeshAgent* agent);
    void Add(NavMeshObstacle* obstacle);
    void Remove(NavMeshObstacle* obstacle);

    // The surface enabled last, baked on first need; null when none is enabled or it has no mesh.
    NavMeshSurface* ActiveSurface();
    std::vector<NavMeshAgent*> Agents() const;

    // The frame's work; the module runs it itself, tests may call it between frames.
    void Step(float deltaTime);

  private:
    void Carve(NavMeshSurface* surface);
    // The debug overlay's picture: the active mesh's polygon edges, each agent and its path.
    void Paint(const DebugDraw& draw);
    std::vector<Ref<NavMeshSurface>> surfaces_;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<Ref<NavMeshObstacle>> obstacles_;
    int hook_ = 0;
    int painter_ = 0;
};

}  // namespace engine
