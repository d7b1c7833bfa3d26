/*
 * Lays out a small floor with two obstacles and puts three monsters on it to try out navigation.
 * Walker places a monster, switches off its own AI and lets a TestAI component steer its agent
 * between waypoints; two monsters go through it and the third just stands. A fixed high camera and
 * the debug overlay show the result, with the game's UI hidden.
 */
#include "content/scenes/TestAIScene.h"

#include <string>

#include "content/kit/MapKit.h"
#include "content/monsters/MonsterKit.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/ObjectPath.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/TestAI.h"

namespace content {
namespace {
using engine::Vector3;
using Name = CamAttackPlayer::NameMonster;
// Half the floor's side: it spans -24 to 24 both ways, so waypoints must stay inside that.
constexpr float kHalf = 24;

// A monster going round `corners` at `speed`, its look playing `trigger` all the while.
engine::GameObject* Walker(engine::Transform* r, Name kind, Vector3 at, const char* trigger, float speed,
                           std::initializer_list<Vector3> corners, engine::Camera* eyes) {
    const auto placed = monsters::PlaceMonster(r, {.kind = kind, .position = at});
    // Driven by the trying-out behaviour alone: the monster's own AI stays out of it.
    placed.ai->set_enabled(false);
    // The agent and the animator are used without a check, so the monster kind placed here must
    // carry both.
    auto* agent = placed.object->GetComponent<engine::NavMeshAgent>();
    agent->speed = speed;
    agent->stoppingDistance = 1;
    placed.object->GetComponent<engine::Animator>()->SetTrigger(trigger);
    auto* test = placed.object->AddComponent<TestAI>();
    test->camera = eyes;
    test->agent = agent;
    // Waypoints hang under the scene root, not the monster, so they stay put while it moves. The
    // number keeps their names apart.
    int i = 0;
    for (Vector3 c : corners)
        test->waypoints.push_back(kit::Point(
            r, {.name = std::string(monsters::MonsterName(kind)) + " Waypoint " + std::to_string(i++),
                .position = c}));
    return placed.object;
}
}  // namespace

void BuildTestAIScene() {
    engine::GameObject* root = engine::GameObject::Create("TestAI");
    engine::Transform* r = root->transform();
    monsters::WalkableSurface(root);
    kit::Floor(r, {.name = "Floor", .top = {0, 0, 0}, .width = 2 * kHalf, .depth = 2 * kHalf});
    kit::Block(r, {.name = "Block", .center = {0, 2, 0}, .size = {10, 4, 4}});
    kit::Block(r, {.name = "Wall", .center = {-10, 2, 10}, .size = {2, 4, 14}});
    kit::Lamp(r, {.name = "Lamp", .position = {0, 14, 0}, .intensity = 1.4f, .range = 60});

    // The view from above one end; the game's own screens stay out of the way.
    if (engine::GameObject* ui = engine::ObjectPath::Find("UI ROOT")) ui->SetActive(false);
    engine::GameObject* view = engine::GameObject::Create("CamTestAI", r);
    view->transform()->SetPosition({0, 30, -36});
    // Going 30 down and 34 forward from (0, 30, -36), the line of sight meets the floor at z = -2,
    // close to the middle.
    view->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3(0, -30, 34).normalized()));
    view->AddComponent<engine::VirtualCamera>()->fieldOfView = 60;
    engine::Camera* eyes = engine::Camera::main();

    // The leg along z = 16 runs into the wall, which covers z from 3 to 17, so this monster has to
    // find a way round it.
    Walker(r, Name::Vesper, {-16, 0, -16}, "Walk", 5,
           {{-16, 0, -16}, {16, 0, -16}, {16, 0, 16}, {-16, 0, 16}}, eyes);
    Walker(r, Name::Quillon, {16, 0, 16}, "Run", 13, {{16, 0, 16}, {-4, 0, 18}, {16, 0, -8}}, eyes);
    // With its AI off and no TestAI added, nothing here drives this one.
    const auto ferrow = monsters::PlaceMonster(r, {.kind = Name::Ferrow, .position = {8, 0, -4}, .yaw = 200});
    ferrow.ai->set_enabled(false);
    engine::DebugOverlay::Current().SetVisible(true);
}

}  // namespace content
