/*
 * Each update handles a click first and the waypoint check second, both steering the same agent,
 * so when both set a destination in one frame the waypoint's comes last.
 */
#include "game/monsters/TestAI.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

void TestAI::OnUpdate() {
    if (engine::Input::GetMouseButtonDown(0)) GoToPointer();
    NextWaypoint();
}

void TestAI::GoToPointer() {
    engine::Camera* cam = camera.get();
    engine::NavMeshAgent* walker = agent.get();
    if (!cam || !walker) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit))
        walker->SetDestination(hit.point);
}

void TestAI::NextWaypoint() {
    engine::NavMeshAgent* walker = agent.get();
    if (!walker || waypoints.empty()) return;
    // Arrived (within its stopping distance, or with nowhere to go): on to the next one.
    if (!(walker->remainingDistance() < walker->stoppingDistance)) return;
    // The index moves before it is used: with three waypoints, 0 goes to 1 and 2 wraps to 0. It
    // also moves onto an empty ref, which sets no destination, so a later update can pass it.
    currentWaypointIndex = (currentWaypointIndex + 1) % static_cast<int>(waypoints.size());
    if (engine::Transform* next = waypoints[static_cast<size_t>(currentWaypointIndex)].get())
        walker->SetDestination(next->position());
}
