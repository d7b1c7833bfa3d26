/*
 * Builds the small world the monster tests run in and offers helpers to shape and observe it. The
 * constructor makes the level root, the game controller and the player; a test then lays boxes or
 * a floor, adds the navigation surface and creates monsters under the same root. Switching that
 * root off and on therefore affects ground and monsters together, but not the player or the
 * controller.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameController.h"
#include "game/kernel/TickUpdateManager.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterAnimater.h"
#include "game/monsters/MonsterController.h"
#include "game/player/PlayerController.h"

// A level at the game's scale under one root with its navigation surface, the game controller
// and a player object the monsters go after, and monsters built as a map builds them.
class MonsterTest : public EngineTest {
  protected:
    // The player's centre above the floor under its feet.
    static constexpr float kStand = 2.45f;

    MonsterTest() {
        TickUpdateManager::Init();
        rt.Build([&] {
            level = engine::GameObject::Create("Level");
            game = engine::GameObject::Create("GameController")->AddComponent<GameController>();
            player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
            player->gameObject()->tag = "Player";
        });
        game->UsePlayer(player, nullptr, nullptr);
    }

    // The position is the box's centre, so a wall 8 high stands on the floor with its centre at y
    // = 4.
    engine::GameObject* Box(const std::string& name, engine::Vector3 center, engine::Vector3 size) {
        auto* go = engine::GameObject::Create(name, level->transform());
        go->transform()->SetPosition(center);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }
    // A floor whose top is at y = 0.
    void Floor(engine::Vector3 centre, float width, float depth) {
        // Half the thickness is taken off the height: a centre at y = 0 gives a slab from -0.5 to
        // 0.
        Box("Floor", centre - engine::Vector3(0, 0.25f, 0), {width, 0.5f, depth});
    }
    void Bake() { level->AddComponent<engine::NavMeshSurface>(); }

    // The name has to be chosen with care where log lines are checked, since they give it with its
    // parent, as in Level/Vesper.
    MonsterAIBehavior* Monster(const std::string& name, engine::Vector3 at) {
        MonsterAIBehavior* ai = nullptr;
        rt.Build([&] {
            auto* go = engine::GameObject::Create(name, level->transform());
            go->transform()->SetPosition(at);
            go->AddComponent<engine::Animator>();
            go->AddComponent<MonsterAnimater>()->OnValidate();
            auto* agent = go->AddComponent<engine::NavMeshAgent>();
            agent->radius = 1;
            agent->height = 4.8f;
            agent->acceleration = 60;
            go->AddComponent<MonsterController>();
            ai = go->AddComponent<MonsterAIBehavior>();
            // Runs last, when the agent, the animater and the behaviour are all on the object.
            go->GetComponent<MonsterController>()->OnValidate();
        });
        return ai;
    }
    void PlayerAt(engine::Vector3 p) { player->transform()->SetPosition(p); }
    // Returns a copy, so a history taken earlier stays unchanged and can be compared with a later
    // one.
    static std::vector<std::string> Triggers(MonsterAIBehavior* ai) {
        return ai->GetComponent<engine::Animator>()->triggerHistory();
    }
    // Drops the heights, so (0, 0, 0) and (3, 10, 4) are 5 apart.
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }

    engine::GameObject* level = nullptr;
    GameController* game = nullptr;
    PlayerController* player = nullptr;
};
