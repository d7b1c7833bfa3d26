#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshSurface.h"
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

// The walkable surface of a map with monsters, cut for the player's capsule, which the
// monsters share; on the map's root.
engine::NavMeshSurface* WalkableSurface(engine::GameObject* mapRoot);

PlacedMonster PlaceMonster(engine::Transform* parent, const MonsterDef& def);

// A moment of fear: the player walking into `trigger` glimpses the monster standing far ahead,
// which dashes off to `hide` (turning to `hideYaw` there) and is gone `seconds` later.
struct GlimpseDef {
    MonsterDef monster{};
    engine::Vector3 triggerCenter{};
    engine::Vector3 triggerSize{1, 1, 1};
    engine::Vector3 hide{};
    float hideYaw = 0;
    float seconds = 1.5f;
};
MonsterJumpscare* Glimpse(engine::Transform* parent, const GlimpseDef& def);

// A scripted close-up of a monster from `from`, inactive until its moment: the view aims a
// little below its face, so the whole figure stands in the frame under the top of the screen
// (where the banner and the speech strip are), and carries a lamp that lights it, since the
// player's torch is left behind with the player's view.
struct CloseUpDef {
    std::string name{};
    engine::Vector3 from{};
    engine::GameObject* monster = nullptr;
};
engine::GameObject* CloseUpCamera(engine::Transform* parent, const CloseUpDef& def);

}  // namespace content::monsters
