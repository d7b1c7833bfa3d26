#pragma once
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "game/kernel/TickUpdateManager.h"

// Writes the collisions its object hears of, as "hit by shot".
struct CollisionLog : engine::Behaviour {
    std::vector<std::string> log;
    std::vector<engine::Collision> collisions;
    void OnCollisionEnter(const engine::Collision& c) override {
        log.push_back("hit by " + c.gameObject->name);
        collisions.push_back(c);
    }
};

// A scene of boxes with the game's tick dispatch running; one frame is one physics step.
class BallisticsSceneTest : public EngineTest {
  protected:
    static constexpr double kStep = 0.02;

    BallisticsSceneTest() {
        TickUpdateManager::Init();
        rt.Step(kStep);  // the manager's first frame turns it on
    }
    engine::GameObject* Box(const std::string& name, engine::Vector3 center, engine::Vector3 size) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(center);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }
    engine::GameObject* Box2D(const std::string& name, engine::Vector2 center, engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(engine::Vector3(center));
        go->AddComponent<engine::BoxCollider2D>()->size = size;
        return go;
    }
    void Steps(int n, double dt = kStep) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
};
