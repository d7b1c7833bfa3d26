#pragma once
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// A development behaviour for trying the navigation out in a window: a click sends the agent
// to the point under the pointer, and an agent with waypoints walks round them in turn.
class TestAI : public TickBehaviour {
  public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::NavMeshAgent> agent;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    int currentWaypointIndex = 0;

    void OnUpdate() override;

  private:
    void GoToPointer();
    void NextWaypoint();
};
