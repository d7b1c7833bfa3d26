/*
 * Plays the monster's throw as one timed sequence: wind-up, release, idle, return of the tile.
 * Start gives the controller a callback that starts it, so this side never acts by itself. The
 * reset callback is handed down through the sequence and called when the tile starts back, or
 * would have if it is missing, which is how the turn returns to the caller.
 */
#include "game/minigames/SmashPaper/MonsterSmashPaper.h"

#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/minigames/SmashPaper/PaperSquid.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/StateIdle.h"
#include "game/monsters/StateSmashPaper.h"

void MonsterSmashPaper::Start() {
    TickBehaviour::Start();
    if (!monsterController) monsterController = gameObject()->GetComponent<MonsterController>();
    if (!monsterController) return;
    engine::Ref<MonsterSmashPaper> self(this);
    monsterController->monsterSmashPaper = [self](engine::Vector3 target, std::function<void()> reset) {
        if (self) self->SmashPaper(target, std::move(reset));
    };
}

void MonsterSmashPaper::SmashPaper(engine::Vector3 target, std::function<void()> resetPoundingPaper) {
    throw_ = engine::StartSequence(this, IESmashPaper(target, std::move(resetPoundingPaper)));
}

engine::Sequence MonsterSmashPaper::IESmashPaper(engine::Vector3 target,
                                                 std::function<void()> resetPoundingPaper) {
    if (monsterAIBehavior && monsterAIBehavior->StateMachine) monsterAIBehavior->ToState<StateSmashPaper>();
    if (paper) ObjectExtensions::ActiveObj(paper->gameObject(), true);
    // With the default wind-up of 1 the tile leaves at 1 s, the monster idles from 2 s and the
    // reset runs at 4 s.
    co_await engine::WaitForSeconds(timeSmashPaper);
    if (paper) {
        // Worked out only now, because the tile may have moved with its holder during the wind-up.
        veloc = CalculationExtensions::VelocityFlyToTarget(target, paper->transform()->position(), kFlight);
        paper->transform()->SetParent(nullptr, true);
        paper->SmashPaper(veloc);
    }
    co_await engine::WaitForSeconds(kAfterThrow);
    if (monsterAIBehavior && monsterAIBehavior->StateMachine) monsterAIBehavior->ToState<StateIdle>();
    co_await engine::WaitForSeconds(kIdle);
    PaperMoveLocationStart(resetPoundingPaper);
}

void MonsterSmashPaper::PaperMoveLocationStart(const std::function<void()>& resetPoundingPaper) {
    // The reset still runs with nothing to move, otherwise whoever waits for it would wait for
    // good.
    if (!paper || !posStartSmashPaper) {
        if (resetPoundingPaper) resetPoundingPaper();
        return;
    }
    paper->SetIsKinematicPaper(true);
    paper->transform()->SetParent(posStartSmashPaper.get(), true);
    // Called as the jump begins, not when it lands, so the caller must not assume the tile is back
    // in place.
    if (resetPoundingPaper) resetPoundingPaper();
    engine::Ref<PaperSquid> tile(paper);
    engine::Tweens::Jump(paper->transform(), posStartSmashPaper->position(), kJumpHeight, 1, kJumpTime)
        ->SetEase(engine::Ease::Linear)
        .OnComplete([tile] {
            // The jump aimed at where the holder was when it began; zeroing the local pose seats
            // the tile on it even if the holder has moved since.
            if (!tile) return;
            tile->transform()->SetLocalPosition({0, 0, 0});
            tile->transform()->SetLocalRotation(engine::Quaternion::identity());
            tile->transform()->SetLocalScale({1, 1, 1});
        });
}
