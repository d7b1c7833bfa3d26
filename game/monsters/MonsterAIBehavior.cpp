/*
 * Carries out the monster's current command each frame. OnUpdate maps the command to standing,
 * moving or attacking; MonsterMove measures the distance to the goal, checks that a path exists
 * and passes on to WalkTo, RunTo or InvalidPath. Arrival is where commands change by themselves: a
 * chase becomes an attack, and a run to a target becomes standing still with a short turn. The
 * animation state machine can refuse a change, so walking and running check the state they got
 * before they give the agent a destination.
 */
#include "game/monsters/MonsterAIBehavior.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameController.h"
#include "game/kernel/MotionExtensions.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/StateAttack.h"
#include "game/monsters/StateIdle.h"
#include "game/monsters/StateRun.h"
#include "game/monsters/StateSmashPaper.h"
#include "game/monsters/StateWalk.h"
#include "game/player/PlayerController.h"

namespace {
// Distance on the ground plane, with y left out: (0, 0, 0) and (3, 5, 4) are 5 apart.
float Horizontal(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void MonsterAIBehavior::Init() {
    controller_ = GetComponent<MonsterController>();
}

void MonsterAIBehavior::OnEnable() {
    FSM::AIBehaviour::OnEnable();
    // A fresh machine at every enable: a map reactivated after a revive finds its monsters
    // idle and standing still.
    auto machine = std::make_unique<MonsterStateMachine>(this);
    // The raw pointer is taken first because the move empties `machine`. The new machine is
    // installed before idle is entered, so Machine() already returns it during that change.
    MonsterStateMachine* m = machine.get();
    StateMachine = std::move(machine);
    m->ToState<StateIdle>();
    monsterAIState_ = ::MonsterAIState::StandStill;
    // An arrival turn still waiting out its delay from before the disable must not turn the
    // freshly reset monster.
    turn_.Stop();
}

void MonsterAIBehavior::Start() {
    FSM::AIBehaviour::Start();
    // Only an empty link is filled, so an agent assigned in the scene is kept.
    if (!monsterAgent) monsterAgent = GetComponent<engine::NavMeshAgent>();
}

MonsterStateMachine* MonsterAIBehavior::Machine() const {
    return dynamic_cast<MonsterStateMachine*>(StateMachine.get());
}

std::string MonsterAIBehavior::StateName() const {
    const FSM::IState* s = CurrentState();
    if (dynamic_cast<const StateIdle*>(s)) return "StateIdle";
    if (dynamic_cast<const StateWalk*>(s)) return "StateWalk";
    if (dynamic_cast<const StateRun*>(s)) return "StateRun";
    if (dynamic_cast<const StateAttack*>(s)) return "StateAttack";
    if (dynamic_cast<const StateSmashPaper*>(s)) return "StateSmashPaper";
    return "";
}

void MonsterAIBehavior::SetSpeedMonster(float speedMonster) {
    // RunTo and WalkTo write their own speed whenever it differs, so a value set here lasts only
    // until one of them does.
    if (engine::NavMeshAgent* agent = monsterAgent.get()) agent->speed = speedMonster;
}

void MonsterAIBehavior::OnUpdate() {
    FSM::AIBehaviour::OnUpdate();
    engine::NavMeshAgent* agent = monsterAgent.get();
    switch (monsterAIState_) {
        case ::MonsterAIState::StandStill:
            Stop();
            break;
        case ::MonsterAIState::Follow:
        case ::MonsterAIState::Chase: {
            GameController* game = GameController::Instance();
            // With no game or player to ask, posPlayer keeps its last value and the monster goes
            // on towards that point.
            if (game && game->PlayerController())
                posPlayer = game->PlayerController()->transform()->position();
            MonsterMove(posPlayer);
            break;
        }
        case ::MonsterAIState::MoveToTarget:
            // Without a target the command stays in force but nothing moves; the run begins on the
            // first frame that has one.
            if (engine::Transform* target = transRotMonster_.get()) MonsterMove(target->position());
            break;
        case ::MonsterAIState::Attack:
            ToState<StateAttack>();
            // The leftover path is dropped so the agent does not carry the monster onward during
            // the attack.
            if (agent && agent->hasPath()) agent->ResetPath();
            break;
        case ::MonsterAIState::None:
            break;
    }
}

void MonsterAIBehavior::Stop() {
    ToState<StateIdle>();
    // Stop runs every frame while the monster stands still, so the path is reset only when there
    // is one.
    if (engine::NavMeshAgent* agent = monsterAgent.get(); agent && agent->hasPath()) agent->ResetPath();
}

void MonsterAIBehavior::MonsterMove(engine::Vector3 p) {
    engine::NavMeshAgent* agent = monsterAgent.get();
    if (!agent) return;
    const float d = Horizontal(transform()->position(), p);
    // Being exactly at followDistance counts as arrived: with the default of 4, a gap of 4.1 keeps
    // the monster moving and 4.0 does not.
    isFollow = d > followDistance;
    engine::NavMeshHit hit;
    // This only asks whether there is mesh within kSampleDistance of the goal. The path below is
    // still calculated to p itself, and InvalidPath is the one that uses the sampled point.
    const bool onMesh = engine::NavMesh::SamplePosition(p, hit, kSampleDistance, engine::NavMesh::AllAreas);
    if (isFollow && onMesh) {
        // A goal near the mesh again re-arms the error below, so each new loss of the player is
        // logged once.
        reportedUnreachable_ = false;
        // The agent is still working out its last destination; a new one waits for a later frame.
        if (agent->pathPending()) return;
        engine::NavMeshPath path;
        agent->CalculatePath(p, path);
        // A partial path is turned down as well, since it would end short of the goal.
        if (path.status != engine::NavMeshPathStatus::PathComplete) {
            InvalidPath(p);
            return;
        }
        if (monsterAIState_ == ::MonsterAIState::Follow)
            WalkTo(p);
        else if (monsterAIState_ == ::MonsterAIState::Chase ||
                 monsterAIState_ == ::MonsterAIState::MoveToTarget)
            RunTo(p);
        return;
    }
    if (isFollow && monsterAIState_ == ::MonsterAIState::Chase) {
        // Nowhere on the mesh near the player: attacking from afar would catch a player
        // the monster never reached.
        if (!reportedUnreachable_) {
            char at[96];
            std::snprintf(at, sizeof at, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x),
                          static_cast<double>(p.y), static_cast<double>(p.z));
            engine::Log::Error(engine::NavObjectName(gameObject()) + ": the player at " + at +
                               " is nowhere near the navigation mesh; the chase holds");
            reportedUnreachable_ = true;
        }
        Stop();
        return;
    }
    // Arrival. The new commands set here are acted on by the next OnUpdate, as this frame's switch
    // has already chosen its case.
    switch (monsterAIState_) {
        case ::MonsterAIState::MoveToTarget:
            // Leaving MoveToTarget at once makes the turn start a single time instead of on every
            // frame spent near the target.
            monsterAIState_ = ::MonsterAIState::StandStill;
            turn_.Stop();
            turn_ = engine::StartSequence(this, ArrivalTurn());
            break;
        case ::MonsterAIState::Chase:
            monsterAIState_ = ::MonsterAIState::Attack;
            break;
        case ::MonsterAIState::Follow:
            Stop();
            break;
        default:
            break;
    }
}

// Called with a live agent only: MonsterMove returns early when there is none, and InvalidPath is
// reached through it.
void MonsterAIBehavior::WalkTo(engine::Vector3 p) {
    ToState<StateWalk>();
    // A refused change (attacking, smashing paper) keeps the monster where it is.
    if (!dynamic_cast<StateWalk*>(CurrentState())) return;
    engine::NavMeshAgent* agent = monsterAgent.get();
    if (agent->speed != speedWalkMonster) agent->speed = speedWalkMonster;
    agent->SetDestination(p);
}

void MonsterAIBehavior::RunTo(engine::Vector3 p) {
    engine::NavMeshAgent* agent = monsterAgent.get();
    if (agent->speed != speedRunMonster) agent->speed = speedRunMonster;
    ToState<StateRun>();
    // If the state machine refused to run, no new destination is given.
    if (!dynamic_cast<StateRun*>(CurrentState())) return;
    agent->SetDestination(p);
}

// Fallback for a goal without a complete path: walk to the mesh point nearest to it, or stand idle
// if that cannot be reached either. A chasing monster walks here too instead of running, and since
// the command is unchanged the full path is tried again next frame.
void MonsterAIBehavior::InvalidPath(engine::Vector3 p) {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(p, hit, kSampleDistance, engine::NavMesh::AllAreas)) {
        engine::NavMeshPath path;
        monsterAgent->CalculatePath(hit.position, path);
        if (path.status == engine::NavMeshPathStatus::PathComplete) {
            WalkTo(hit.position);
            return;
        }
    }
    Stop();
}

engine::Sequence MonsterAIBehavior::ArrivalTurn() {
    co_await engine::WaitForSeconds{kTurnDelay};
    // The target is read after the delay, so one that was replaced or removed meanwhile is
    // respected. With the constants, the turn starts 0.1 s after arrival and takes 0.25 s.
    if (engine::Transform* target = transRotMonster_.get())
        MotionExtensions::DLocalRotTrans(transform(), target->rotation().eulerAngles(), kTurnTime, nullptr);
}
