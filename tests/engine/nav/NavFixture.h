/*
 * Builds small levels for the navigation tests: boxes under one root, a surface on that root, and
 * agents beside it. Boxes go in before Surface(); one added later needs another BuildNavMesh().
 */
#pragma once
#include <string>

#include "EngineFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

// A level under one root with a navigation surface, built from boxes at the game's scale.
class NavTest : public EngineTest {
  protected:
    NavTest() { root = engine::GameObject::Create("Level"); }

    engine::GameObject* Box(const std::string& name, engine::Vector3 center, engine::Vector3 size) {
        auto* go = engine::GameObject::Create(name, root->transform());
        go->transform()->SetPosition(center);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }
    // A floor whose top is at y = 0.
    engine::GameObject* Floor(engine::Vector3 centre, float width, float depth) {
        return Box("Floor", centre - engine::Vector3(0, 0.25f, 0), {width, 0.5f, depth});
    }
    engine::NavMeshSurface* Surface() {
        surface = root->AddComponent<engine::NavMeshSurface>();
        return surface;
    }
    // The agent gets no parent, which keeps it out of the level's root. Its radius of 1 is the
    // margin the tests expect along edges.
    engine::NavMeshAgent* Agent(const std::string& name, engine::Vector3 at, float speed = 6) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->speed = speed;
        agent->acceleration = 40;
        agent->radius = 1;
        agent->height = 4.8f;
        return agent;
    }
    // Ignores height, since the mesh may lie slightly above or below the floor it was baked from.
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }

    engine::GameObject* root = nullptr;
    engine::NavMeshSurface* surface = nullptr;
};
