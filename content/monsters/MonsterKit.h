#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/monsters/CamAttackPlayer.h"

class MonsterAIBehavior;
class MonsterJumpscare;

// Monsters as maps place them: the walker on the navigation mesh with its animator, look and
// the three behaviours, and the capture camera in front of its face, bound to its attack event.
namespace content::monsters {

struct MonsterDef {
    std::string name{};
    CamAttackPlayer::NameMonster kind = CamAttackPlayer::NameMonster::Vesper;
    engine::Vector3 position{};
    float yaw = 0;
    float walkSpeed = 6;
    float runSpeed = 13;
    // The attack view held before the eyes close.
    float timeHideCam = 1.2f;
    // Shown from the start; a dash or a close-up shows its monster when it comes.
    bool active = true;
};

struct PlacedMonster {
    engine::GameObject* object = nullptr;
    MonsterAIBehavior* ai = nullptr;
    CamAttackPlayer* capture = nullptr;
};

// The monster's name in play ("Vesper"); "Monster" for None.
const char* MonsterName(CamAttackPlayer::NameMonster kind);
// Each monster's growl, footsteps and attack scream: "VesperGrowl", "VesperSteps", "VesperScream".
std::string GrowlSound(CamAttackPlayer::NameMonster kind);
std::string StepsSound(CamAttackPlayer::NameMonster kind);
std::string ScreamSound(CamAttackPlayer::NameMonster kind);

PlacedMonster PlaceMonster(engine::Transform* parent, const MonsterDef& def);

// A scripted close-up camera looking at `target` from `from`, inactive until its moment.
engine::GameObject* CloseUpCamera(engine::Transform* parent, const std::string& name, engine::Vector3 from,
                                  engine::Vector3 target);

}  // namespace content::monsters
