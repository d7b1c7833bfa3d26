/*
 * Keeps the lists of enabled surfaces, agents and obstacles and drives them from a hook in the
 * Tweens phase. Each step picks one active surface, brings its obstacle cuts up to date, lets the
 * agents prepare, advances the crowd and lets the agents take up the result. The debug painter
 * reads the same lists and the same active surface. Entries are Refs that can become null, so the
 * code checks them before use or erases them.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>

#include "engine/debug/DebugDraw.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// Registering the same item twice keeps one entry, so an agent is not stepped twice in a frame.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    if (!item) return;
    for (const auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    // Dead references are swept out along with the item, and removing an item that is not listed
    // does no harm, so OnDisable and OnDestroy can both call this.
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}
}  // namespace

NavigationSystem::NavigationSystem() {
    Runtime& rt = Runtime::Current();
    // Tweens run right after the update hooks and sequences, where destinations are set.
    hook_ = rt.AddPhaseHook(Phase::Tweens, [this, &rt] { Step(rt.time().deltaTime); });
    painter_ =
        rt.Get<DebugOverlay>().AddPainter("navigation", [this](const DebugDraw& draw) { Paint(draw); });
}

NavigationSystem::~NavigationSystem() {
    if (Runtime::HasCurrent())
        if (DebugOverlay* overlay = Runtime::Current().Find<DebugOverlay>()) overlay->RemovePainter(painter_);
}

NavigationSystem& NavigationSystem::Current() {
    return Runtime::Current().Get<NavigationSystem>();
}

void NavigationSystem::Add(NavMeshSurface* surface) {
    // Removing first moves a surface that is already listed to the back, which ActiveSurface
    // treats as the most recently enabled.
    RemoveItem(surfaces_, surface);
    surfaces_.emplace_back(surface);
}
void NavigationSystem::Remove(NavMeshSurface* surface) {
    RemoveItem(surfaces_, surface);
}
void NavigationSystem::Add(NavMeshAgent* agent) {
    AddOnce(agents_, agent);
}
void NavigationSystem::Remove(NavMeshAgent* agent) {
    RemoveItem(agents_, agent);
}
void NavigationSystem::Add(NavMeshObstacle* obstacle) {
    AddOnce(obstacles_, obstacle);
}
void NavigationSystem::Remove(NavMeshObstacle* obstacle) {
    RemoveItem(obstacles_, obstacle);
}

NavMeshSurface* NavigationSystem::ActiveSurface() {
    for (auto it = surfaces_.rbegin(); it != surfaces_.rend(); ++it) {
        NavMeshSurface* s = it->get();
        if (!s || !s->isActiveAndEnabled()) continue;
        // The newest enabled surface decides alone: if it has no mesh the answer is null, even
        // when an older surface has one.
        return s->EnsureBuilt() ? s : nullptr;
    }
    return nullptr;
}

std::vector<NavMeshAgent*> NavigationSystem::Agents() const {
    std::vector<NavMeshAgent*> out;
    for (const auto& a : agents_)
        if (NavMeshAgent* agent = a.get()) out.push_back(agent);
    return out;
}

void NavigationSystem::Carve(NavMeshSurface* surface) {
    for (const auto& o : obstacles_)
        if (NavMeshObstacle* obstacle = o.get()) obstacle->Sync(surface);
    // Refresh comes after the whole loop, so the removals and additions of all obstacles are
    // queued before the mesh is brought up to date.
    surface->data()->Refresh();
}

void NavigationSystem::Step(float deltaTime) {
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& r) { return !r; });
    std::erase_if(obstacles_, [](const Ref<NavMeshObstacle>& r) { return !r; });
    NavMeshSurface* surface = ActiveSurface();
    if (!surface) {
        for (NavMeshAgent* agent : Agents()) agent->NoSurface();
        return;
    }
    // Carving comes before the agents and the crowd, so this frame's movement already meets a door
    // that has just shut.
    Carve(surface);
    // One snapshot serves both loops, so AfterStep visits the same agents in the same order as
    // BeforeStep, even if the list changes in between.
    const std::vector<NavMeshAgent*> agents = Agents();
    for (NavMeshAgent* agent : agents) agent->BeforeStep(surface);
    // At zero delta time only the crowd update is skipped; the agents' BeforeStep and AfterStep
    // still run.
    if (deltaTime > 0) surface->data()->crowd()->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : agents) agent->AfterStep(surface, deltaTime);
}

}  // namespace engine

namespace engine {

void NavigationSystem::Paint(const DebugDraw& draw) {
    NavMeshSurface* surface = ActiveSurface();
    if (!surface) return;
    const dtNavMesh& mesh = *surface->data()->mesh();
    // Raised slightly so the lines don't coincide with the floor they describe.
    const Vector3 lift(0, 0.15f, 0);
    const Color inner(0.2f, 0.7f, 1, 0.35f), edge(0.3f, 0.9f, 1, 0.9f);
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // getMaxTiles counts slots, not loaded tiles; an empty slot has no header.
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            for (int j = 0; j < poly.vertCount; ++j) {
                const float* a = &tile->verts[poly.verts[j] * 3];
                // The modulo closes the outline: in a polygon of 4 vertices, edge 3 runs from
                // vertex 3 back to vertex 0.
                const float* b = &tile->verts[poly.verts[(j + 1) % poly.vertCount] * 3];
                // Detour stores 0 for an edge with no neighbour. Edges on a tile's side carry a
                // link flag instead, so seams between tiles are drawn as inner edges.
                const bool border = poly.neis[j] == 0;
                draw.Line(Vector3(a[0], a[1], a[2]) + lift, Vector3(b[0], b[1], b[2]) + lift,
                          border ? edge : inner, border ? 2.5f : 1.0f);
            }
        }
    }
    const Color agentColor(1, 0.85f, 0.1f, 1), pathColor(1, 0.4f, 0.1f, 1);
    for (NavMeshAgent* agent : Agents()) {
        if (!agent->isActiveAndEnabled()) continue;
        draw.Cross(agent->transform()->position() + lift, 0.6f, agentColor);
        const std::vector<Vector3> corners = agent->PathCorners();
        for (size_t i = 1; i < corners.size(); ++i)
            draw.Line(corners[i - 1] + lift, corners[i] + lift, pathColor, 3);
    }
}

}  // namespace engine
