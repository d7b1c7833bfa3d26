/*
 * Shared base for the physics tests: a component that turns callbacks into an ordered list of
 * strings, and a fixture that builds simple collider objects and advances the world. A test
 * attaches the recorder, calls Steps and compares the log. The builders add a collider but no
 * Rigidbody, so a test adds one itself when the object should fall or be driven as a body.
 */
#pragma once
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

// Writes the physics notifications its object receives, as "enter zone", "collide floor".
struct PhysicsRecorder : engine::Behaviour {
    std::vector<std::string> log;
    // Gets one entry for each "collide" string, in the same order, so contacts and velocities can
    // be examined after the step. Trigger events add nothing here.
    std::vector<engine::Collision> collisions;
    static std::string NameOf(engine::Collider* c) { return c->gameObject()->name; }
    void OnTriggerEnter(engine::Collider* c) override { log.push_back("enter " + NameOf(c)); }
    void OnTriggerStay(engine::Collider* c) override { log.push_back("stay " + NameOf(c)); }
    void OnTriggerExit(engine::Collider* c) override { log.push_back("exit " + NameOf(c)); }
    void OnCollisionEnter(const engine::Collision& c) override {
        log.push_back("collide " + c.gameObject->name);
        collisions.push_back(c);
    }
};

class PhysicsTest : public EngineTest {
  protected:
    static constexpr double kStep = 0.02;  // one frame, one fixed step

    engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                            bool trigger = false, int layer = 0) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->layer = layer;
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return go;
    }
    engine::GameObject* Ball(const std::string& name, engine::Vector3 position, float radius,
                             bool trigger = false) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = trigger;
        return go;
    }
    // The ground: a wide slab whose top is at y = 0.
    engine::GameObject* Floor() { return Box("floor", {0, -0.5f, 0}, {100, 1, 100}); }
    // Simulated time is n times kStep, so Steps(50) runs one second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kStep);
    }
};
