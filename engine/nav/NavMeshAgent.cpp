/*
 * Ties a game object to an agent in the Detour crowd of a navigation surface. Surface, crowd index
 * and generation together identify that agent, and Joined rejects them once they are stale.
 * BeforeStep carries outside moves, a waiting destination and the speed limits into the crowd;
 * AfterStep brings position and facing back to the transform. written_ keeps the last position
 * taken or written, which reveals when something else moved the object. SetDestination hands
 * targets to Request, or holds them back while a path search is running.
 */
#include "engine/nav/NavMeshAgent.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshQueries.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
constexpr int kMaxCorners = 32;
// A destination this close to the one being walked to is the same one: no re-plan.
constexpr float kSameTarget = 0.05f;

std::string Point(Vector3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

// The three states between asking for a target and having a path to it.
bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Callers pass the result of Joined or a surface they have just joined, because an index means
// something only in the crowd that issued it.
const dtCrowdAgent* CrowdAgent(NavMeshSurface* surface, int index) {
    if (!surface || index < 0) return nullptr;
    return surface->data()->crowd()->getAgent(index);
}
}  // namespace

void NavMeshAgent::OnEnable() {
    // written_ is the position on the ground, without baseOffset. Joining the crowd is left to
    // BeforeStep, SetDestination or Warp.
    written_ = transform()->position() - Vector3(0, baseOffset, 0);
    NavigationSystem::Current().Add(this);
}

void NavMeshAgent::OnDisable() {
    Leave();
    NavigationSystem::Current().Remove(this);
}

void NavMeshAgent::OnDestroy() {
    // Repeating this after OnDisable does no harm to the crowd, as Leave has already set index_ to
    // -1.
    Leave();
    NavigationSystem::Current().Remove(this);
}

void NavMeshAgent::Report(const std::string& fault, const std::string& text) {
    // Each fault key is logged once per agent. Keys that contain a point therefore report again
    // for a new place, at two decimals, but not on each step.
    if (reported_.insert(fault).second) Log::Error(NavObjectName(gameObject()) + ": " + text);
}

NavMeshSurface* NavMeshAgent::Joined() const {
    NavMeshSurface* s = surface_.get();
    // A changed generation means the index was issued before the surface's current state, so it
    // may no longer denote this agent.
    if (!s || index_ < 0 || !s->data() || generation_ != s->generation()) return nullptr;
    return s;
}

void NavMeshAgent::Leave() {
    // The generation is checked before removal, since a stale index could take another agent out
    // of the crowd. The fields are cleared in either case.
    if (NavMeshSurface* s = surface_.get(); s && index_ >= 0 && s->data() && generation_ == s->generation())
        s->data()->crowd()->removeAgent(index_);
    surface_ = nullptr;
    index_ = -1;
    requested_ = false;
    deferred_ = false;
}

bool NavMeshAgent::Join(NavMeshSurface* surface, Vector3 position) {
    // Leaving first frees the old crowd slot. It also forgets the target, so a caller that wants
    // to keep walking must save it beforehand, as Warp does.
    Leave();
    // Recorded even if placement fails, so that BeforeStep can tell whether the object has moved
    // since this attempt.
    written_ = position;
    NavMeshData& data = *surface->data();
    Vector3 onMesh;
    placementFailed_ = false;
    if (!data.Nearest(position, data.PlacementExtents(), &onMesh)) {
        placementFailed_ = true;
        Report("off-mesh:" + Point(position),
               "the agent at " + Point(position) + " is off the navigation mesh; it stands still");
        return false;
    }
    // Zero-initialized, so the parameters not named below stay 0. Radius and height are read only
    // here; changing them later takes effect at the next join.
    dtCrowdAgentParams p{};
    // Capped at twice the radius in the mesh settings: with 0.5 there, a radius of 3 becomes 1,
    // and the ranges below become 12 and 30.
    p.radius = std::min(radius, data.settings().agentRadius * 2);
    p.height = height;
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const float at[3] = {onMesh.x, onMesh.y, onMesh.z};
    const int index = data.crowd()->addAgent(at, &p);
    // placementFailed_ stays false here, so BeforeStep tries again on each step, unlike after an
    // off-mesh failure.
    if (index < 0) {
        Report("crowd-full", "the navigation crowd is full; the agent stands still");
        return false;
    }
    surface_ = surface;
    index_ = index;
    generation_ = surface->generation();
    appliedSpeed_ = speed;
    return true;
}

void NavMeshAgent::NoSurface() {
    if (isActiveAndEnabled())
        Report("no-mesh", "there is no navigation mesh to walk; the agent stands still");
}

void NavMeshAgent::BeforeStep(NavMeshSurface* surface) {
    if (!isActiveAndEnabled()) return;
    const Vector3 here = transform()->position() - Vector3(0, baseOffset, 0);
    // Compares squared distance, so a move of more than 0.001 units counts and rounding from
    // baseOffset does not.
    const bool moved = (here - written_).sqrMagnitude() > 1e-6f;
    if (Joined() != surface) {
        // A failed placement is tried again only from somewhere else.
        if (placementFailed_ && !moved) return;
        if (!Join(surface, here)) return;
    } else if (moved && updatePosition) {
        // With updatePosition off, the transform and the crowd agent may differ, so a moved
        // transform is no reason to warp.
        Warp(here);
    }
    // A failed Warp has left the crowd, so there is no agent to update.
    if (index_ < 0) return;
    dtCrowd& crowd = *surface->data()->crowd();
    const dtCrowdAgent* ag = crowd.getAgent(index_);
    // The search that was running has ended, so the latest destination held back can go out now.
    // The flag is cleared first because Request leaves it alone.
    if (deferred_ && !Pending(ag->targetState)) {
        deferred_ = false;
        Request(deferredTarget_);
    }
    float wanted = speed;
    // A speed limit of 0 halts the agent but keeps its target, so clearing isStopped lets it walk
    // on.
    if (isStopped) wanted = 0;
    // Without a valid path remainingDistance can be 0, which would look like arrival; the state
    // test rules that out.
    if (stoppingDistance > 0 && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        remainingDistance() <= stoppingDistance)
        wanted = 0;
    // Starts from a copy because updateAgentParameters replaces the whole set, not just the two
    // limits changed here.
    dtCrowdAgentParams p = ag->params;
    if (p.maxSpeed != wanted || p.maxAcceleration != acceleration || appliedSpeed_ != wanted) {
        p.maxSpeed = wanted;
        p.maxAcceleration = acceleration;
        crowd.updateAgentParameters(index_, &p);
        appliedSpeed_ = wanted;
    }
}

void NavMeshAgent::AfterStep(NavMeshSurface* surface, float deltaTime) {
    const dtCrowdAgent* ag = CrowdAgent(Joined(), index_);
    // Does nothing for an agent on another surface or in a state other than walking.
    if (!ag || Joined() != surface || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
    const Vector3 at(ag->npos[0], ag->npos[1], ag->npos[2]);
    if (updatePosition) {
        transform()->SetPosition(at + Vector3(0, baseOffset, 0));
        // Remembering the agent's own write keeps the next BeforeStep from taking it for an
        // outside move and warping.
        written_ = at;
    }
    // Height is dropped so that the object stays upright on slopes. Below 0.1 units per second the
    // direction is too unsteady to turn to.
    const Vector3 flat(ag->vel[0], 0, ag->vel[2]);
    if (updateRotation && deltaTime > 0 && flat.sqrMagnitude() > 0.01f) {
        const Quaternion facing = Quaternion::LookRotation(flat.normalized());
        // Turns by at most this step's share: 120 degrees per second over 0.02 seconds allows 2.4
        // degrees.
        transform()->SetRotation(
            Quaternion::RotateTowards(transform()->rotation(), facing, angularSpeed * deltaTime));
    }
}

// Sends a target to the crowd at once. When the agent is not joined or the target is off the mesh
// it returns without changing the recorded request.
void NavMeshAgent::Request(Vector3 target) {
    NavMeshSurface* s = Joined();
    if (!s) return;
    NavMeshData& data = *s->data();
    Vector3 onMesh;
    const dtPolyRef ref = data.Nearest(target, data.PlacementExtents(), &onMesh);
    if (!ref) return;
    const float at[3] = {onMesh.x, onMesh.y, onMesh.z};
    if (data.crowd()->requestMoveTarget(index_, ref, at)) {
        requested_ = true;
        // Stores the point as given, not as moved onto the mesh, so SetDestination compares like
        // with like when asked again.
        requestedTarget_ = target;
    }
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = target;
    NavMeshSurface* active = NavigationSystem::Current().ActiveSurface();
    if (!active) {
        Report("no-mesh", "there is no navigation mesh to walk; the agent stands still");
        return false;
    }
    const Vector3 here = transform()->position() - Vector3(0, baseOffset, 0);
    if (Joined() != active) {
        if (!Join(active, here)) return false;
    } else if (updatePosition && (here - written_).sqrMagnitude() > 1e-6f) {
        Warp(here);
    }
    const dtCrowdAgent* ag = CrowdAgent(active, index_);
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) return false;
    NavMeshData& data = *active->data();
    // Checked ahead of the paths below, since a deferred target would otherwise be accepted now
    // and dropped later.
    if (!data.Nearest(target, data.PlacementExtents(), nullptr)) {
        Report("destination:" + Point(target),
               "the destination " + Point(target) + " is off the navigation mesh; the agent stands still");
        ResetPath();
        return false;
    }
    // A failed target is let through, so asking again for the same place starts a new search.
    if (requested_ && !deferred_ && Vector3::Distance(requestedTarget_, target) < kSameTarget &&
        ag->targetState != DT_CROWDAGENT_TARGET_FAILED)
        return true;
    if (Pending(ag->targetState)) {
        // Re-asking every frame would restart the search every frame and never finish it.
        deferred_ = true;
        deferredTarget_ = target;
        return true;
    }
    Request(target);
    return requested_;
}

void NavMeshAgent::ResetPath() {
    deferred_ = false;
    requested_ = false;
    if (NavMeshSurface* s = Joined()) s->data()->crowd()->resetMoveTarget(index_);
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavMeshSurface* active = NavigationSystem::Current().ActiveSurface();
    if (!active) return false;
    // The walk goes on from the new place.
    const bool walking = requested_ || deferred_;
    const Vector3 target = deferred_ ? deferredTarget_ : requestedTarget_;
    const bool ok = Join(active, position);
    if (ok && walking) Request(target);
    if (ok && updatePosition) {
        const dtCrowdAgent* ag = CrowdAgent(active, index_);
        const Vector3 at(ag->npos[0], ag->npos[1], ag->npos[2]);
        transform()->SetPosition(at + Vector3(0, baseOffset, 0));
        // The mesh point may differ from the position asked for, so the corrected one is recorded.
        written_ = at;
    }
    return ok;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    path.ClearCorners();
    NavMeshSurface* s = Joined();
    const dtCrowdAgent* ag = CrowdAgent(s, index_);
    // An agent without a valid place in the crowd plans from its transform on the active surface.
    // Otherwise the path starts from the crowd's own position and polygon, which need no search.
    if (!ag || ag->state == DT_CROWDAGENT_STATE_INVALID) {
        NavMeshSurface* active = NavigationSystem::Current().ActiveSurface();
        if (!active) return false;
        const NavMeshData& data = *active->data();
        Vector3 start;
        const dtPolyRef startRef = data.Nearest(transform()->position() - Vector3(0, baseOffset, 0),
                                                data.PlacementExtents(), &start);
        return navquery::FindPath(data, startRef, start, target, path);
    }
    return navquery::FindPath(*s->data(), ag->corridor.getFirstPoly(),
                              {ag->npos[0], ag->npos[1], ag->npos[2]}, target, path);
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ag = CrowdAgent(Joined(), index_);
    if (!ag || !requested_) return false;
    // Counts a search in progress as having a path; pathPending tells the two apart.
    return deferred_ || ag->targetState == DT_CROWDAGENT_TARGET_VALID || Pending(ag->targetState);
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* ag = CrowdAgent(Joined(), index_);
    return ag && (deferred_ || Pending(ag->targetState));
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const dtCrowdAgent* ag = CrowdAgent(Joined(), index_);
    if (!ag || ag->state == DT_CROWDAGENT_STATE_INVALID || ag->targetState == DT_CROWDAGENT_TARGET_FAILED)
        return NavMeshPathStatus::PathInvalid;
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->partial) return NavMeshPathStatus::PathPartial;
    // Also the answer while a search runs or when no target is set, so check hasPath and
    // pathPending as well.
    return NavMeshPathStatus::PathComplete;
}

std::vector<Vector3> NavMeshAgent::PathCorners() const {
    std::vector<Vector3> out;
    NavMeshSurface* s = Joined();
    const dtCrowdAgent* ag = CrowdAgent(s, index_);
    if (!ag || !requested_ || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return out;
    std::array<float, kMaxCorners * 3> verts{};
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> polys{};
    const dtPathCorridor& corridor = ag->corridor;
    int n = 0;
    // Reduces the corridor of polygons to its turning points. At most kMaxCorners are returned, so
    // a longer path is cut there, and remainingDistance with it.
    if (dtStatusFailed(s->data()->query()->findStraightPath(
            ag->npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(), verts.data(),
            flags.data(), polys.data(), &n, kMaxCorners)))
        n = 0;
    // Kept only when no straight path is found, so a valid target gives at least one point.
    out.emplace_back(ag->npos[0], ag->npos[1], ag->npos[2]);
    // The straight path starts where the agent stands.
    if (n > 0) out.pop_back();
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i) * 3;
        out.emplace_back(verts[k], verts[k + 1], verts[k + 2]);
    }
    return out;
}

float NavMeshAgent::remainingDistance() const {
    // Infinity keeps a test against a stopping distance from succeeding before the path is known.
    if (pathPending()) return Mathf::Infinity;
    const std::vector<Vector3> corners = PathCorners();
    float total = 0;
    // Sums the legs between corners, so the length follows the bends. With fewer than two corners,
    // as when there is no path, it is 0.
    for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = CrowdAgent(Joined(), index_);
    // The crowd's velocity in units per second, or zero when the agent is not joined.
    return ag ? Vector3(ag->vel[0], ag->vel[1], ag->vel[2]) : Vector3::zero();
}

bool NavMeshAgent::isOnNavMesh() const {
    const dtCrowdAgent* ag = CrowdAgent(Joined(), index_);
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

}  // namespace engine
