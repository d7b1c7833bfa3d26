#include "content/monsters/MonsterKit.h"

#include "content/kit/MapKit.h"
#include "content/monsters/MonsterBodies.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Light.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterAnimater.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterJumpscare.h"
#include "game/monsters/MonsterLook.h"
#include "game/monsters/MonsterVoice.h"

namespace content::monsters {
namespace {
using Name = CamAttackPlayer::NameMonster;

struct Build {
    float height;
    engine::Color body;
    // Its bare skin: grey as a corpse's, brown as a root's, blue-grey as a drowned man's.
    engine::Color skin;
    engine::Color eyes;
    // The voice: Quillon is small and shrill, Ferrow big and deep.
    float pitch;
    // Where its face is at the height of the lunge, in heights up: the capture view looks there.
    float face;
};
Build BuildOf(Name kind) {
    switch (kind) {
        case Name::Vesper:
            return {5.6f, {0.1f, 0.085f, 0.09f, 1}, {0.24f, 0.21f, 0.19f, 1}, {1, 0.12f, 0.05f, 1}, 1, 0.72f};
        case Name::Quillon:
            return {4.6f, {0.12f, 0.1f, 0.07f, 1}, {0.2f, 0.15f, 0.1f, 1}, {0.95f, 0.85f, 0.2f, 1}, 1.3f,
                    0.5f};
        case Name::Ferrow:
            return {6.2f, {0.05f, 0.07f, 0.08f, 1}, {0.17f, 0.19f, 0.2f, 1}, {0.3f, 0.85f, 1, 1}, 0.75f,
                    0.85f};
        case Name::None:
            break;
    }
    return {5.0f, {0.08f, 0.08f, 0.08f, 1}, {0.24f, 0.22f, 0.2f, 1}, {1, 1, 1, 1}, 1, 0.72f};
}
}  // namespace

const char* MonsterName(Name kind) {
    switch (kind) {
        case Name::Vesper:
            return "Vesper";
        case Name::Quillon:
            return "Quillon";
        case Name::Ferrow:
            return "Ferrow";
        case Name::None:
            break;
    }
    return "Monster";
}
std::string GrowlSound(Name kind) {
    return std::string(MonsterName(kind)) + "Growl";
}
std::string StepsSound(Name kind) {
    return std::string(MonsterName(kind)) + "Steps";
}
std::string ScreamSound(Name kind) {
    return std::string(MonsterName(kind)) + "Scream";
}

engine::NavMeshSurface* WalkableSurface(engine::GameObject* mapRoot) {
    auto* surface = mapRoot->AddComponent<engine::NavMeshSurface>();
    surface->settings.agentRadius = kit::kPlayerRadius;
    surface->settings.agentHeight = kit::kPlayerHeight;
    surface->settings.agentClimb = kit::kPlayerHeight / 8;
    surface->settings.cellSize = 0.3f;
    return surface;
}

PlacedMonster PlaceMonster(engine::Transform* parent, const MonsterDef& def) {
    const Build build = BuildOf(def.kind);
    PlacedMonster placed;
    engine::GameObject* go =
        engine::GameObject::Create(def.name.empty() ? MonsterName(def.kind) : def.name, parent);
    go->transform()->SetPosition(def.position);
    go->transform()->SetRotation(engine::Quaternion::Euler(0, def.yaw, 0));
    go->AddComponent<engine::Animator>();
    auto* look = go->AddComponent<MonsterLook>();
    look->SetBody(BodyOf(def.kind));
    look->height = build.height;
    look->bodyColor = build.body;
    look->skinColor = build.skin;
    look->teethColor = {0.55f, 0.5f, 0.4f, 1};
    look->eyeColor = build.eyes;
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->radius = 1;
    agent->height = build.height;
    agent->acceleration = 40;
    agent->angularSpeed = 540;
    agent->speed = def.walkSpeed;
    auto* animater = go->AddComponent<MonsterAnimater>();
    animater->OnValidate();
    auto* controller = go->AddComponent<MonsterController>();
    auto* ai = go->AddComponent<MonsterAIBehavior>();
    ai->speedWalkMonster = def.walkSpeed;
    ai->speedRunMonster = def.runSpeed;
    ai->monsterAgent = agent;
    controller->OnValidate();
    auto* voice = go->AddComponent<MonsterVoice>();
    voice->monsterAIBehavior = ai;
    voice->nameSoundGrowl = GrowlSound(def.kind);
    voice->nameSoundSteps = StepsSound(def.kind);
    voice->pitch = build.pitch;

    // The attack view: where the player's eyes were, facing the monster, which lunges at it
    // (its head comes well forward) and fills the frame.
    engine::GameObject* cam = engine::GameObject::Create("CamAttack", go->transform());
    cam->transform()->SetLocalPosition({0, build.height * build.face, build.height * 1.15f});
    cam->transform()->SetLocalRotation(engine::Quaternion::Euler(2, 180, 0));
    cam->AddComponent<engine::VirtualCamera>()->fieldOfView = 60;
    auto* capture = cam->AddComponent<CamAttackPlayer>();
    capture->nameMonster = def.kind;
    capture->timeHideCam = def.timeHideCam;
    capture->nameSoundAttack = ScreamSound(def.kind);
    // The player's torch goes dark with the player; the one still in the falling hand, low
    // and to the right, catches the face that fills the view.
    engine::GameObject* torch = engine::GameObject::Create("TorchInHand", cam->transform());
    torch->transform()->SetLocalPosition({0.5f, -1.2f, 0});
    torch->transform()->SetLocalRotation(engine::Quaternion::Euler(-6, -4, 0));
    auto* beam = torch->AddComponent<engine::Light>();
    beam->type = engine::Light::Type::Spot;
    beam->color = engine::Color::FromBytes(255, 236, 210);
    beam->intensity = 2.2f;
    beam->range = 4 * build.height;
    beam->spotAngle = 100;
    beam->spotSoftness = 0.6f;
    // And the room's own dim light from above and behind the view, which outlines its head
    // and shoulders against the dark.
    engine::GameObject* fill = engine::GameObject::Create("RoomLight", cam->transform());
    fill->transform()->SetLocalPosition({-1.5f, 2.5f, -1.0f});
    auto* glow = fill->AddComponent<engine::Light>();
    glow->color = engine::Color::FromBytes(150, 165, 220);
    glow->intensity = 0.9f;
    glow->range = 3 * build.height;
    cam->SetActive(false);
    engine::Ref<CamAttackPlayer> bound(capture);
    controller->eventAttackMonster.Add([bound] {
        if (bound) bound->AttackPlayer();
    });
    if (!def.active) go->SetActive(false);
    placed.object = go;
    placed.ai = ai;
    placed.capture = capture;
    return placed;
}

MonsterJumpscare* Glimpse(engine::Transform* parent, const GlimpseDef& def) {
    const PlacedMonster monster = PlaceMonster(parent, def.monster);
    const std::string name = monster.object->name;
    auto* trigger = kit::Volume<MonsterJumpscare>(
        parent, {.name = "Glimpse" + name, .center = def.triggerCenter, .size = def.triggerSize});
    trigger->stateMonsterJumpscare = MonsterJumpscare::StateMonsterJumpscare::HideAfterAfewSeconds;
    trigger->monsterAIBehavior = monster.ai;
    trigger->targetMove =
        kit::Point(parent, {.name = name + "Hide", .position = def.hide, .yaw = def.hideYaw});
    trigger->nameSoundJumpscare = GrowlSound(def.monster.kind);
    trigger->timeLookMonsterOrHide = def.seconds;
    return trigger;
}

engine::GameObject* CloseUpCamera(engine::Transform* parent, const CloseUpDef& def) {
    engine::GameObject* cam = engine::GameObject::Create(def.name, parent);
    cam->transform()->SetPosition(def.from);
    // Its chest a little above the middle of the frame: the head stands clear of the top
    // band of the screen and the claws stay in.
    engine::Vector3 target = def.from + engine::Vector3(0, 0, 1);
    float height = 0;
    if (def.monster) {
        const MonsterLook* look = def.monster->GetComponent<MonsterLook>();
        height = look ? look->height : kit::kPlayerHeight;
        target = def.monster->transform()->position() + engine::Vector3(0, 0.62f * height, 0);
    }
    cam->transform()->SetRotation(engine::Quaternion::LookRotation((target - def.from).normalized()));
    cam->AddComponent<engine::VirtualCamera>()->fieldOfView = 55;
    if (def.monster) {
        // A lamp held up by the view, a little above it and to the right, so the face and
        // the arms stand out of the dark and the figure throws its shadow behind it.
        engine::GameObject* lamp = engine::GameObject::Create("CloseUpLight", cam->transform());
        lamp->transform()->SetLocalPosition({1.2f, 1.0f, 0});
        lamp->transform()->SetRotation(
            engine::Quaternion::LookRotation((target - lamp->transform()->position()).normalized()));
        auto* beam = lamp->AddComponent<engine::Light>();
        beam->type = engine::Light::Type::Spot;
        beam->color = engine::Color::FromBytes(255, 228, 200);
        beam->intensity = 2.2f;
        beam->range = (target - def.from).magnitude() + 2 * height;
        beam->spotAngle = 70;
        beam->spotSoftness = 0.5f;
    }
    cam->SetActive(false);
    return cam;
}

}  // namespace content::monsters
