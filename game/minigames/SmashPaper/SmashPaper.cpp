/*
 * Carries out the throws of the duel and decides whether each one scored. A throw sends a tile at
 * the target and arms the target's kick with the same strength; later a reset reads whether the
 * target lies upside down, reports the score and jumps the tiles back to their places. The
 * player's reset is called from outside, while the monster's is passed along with its throw and
 * runs when its tile returns. The winning and losing endings close the HUD and set the monster's
 * next state.
 */
#include "game/minigames/SmashPaper/SmashPaper.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/SmashPaper/MinigameSmashPaper.h"
#include "game/minigames/SmashPaper/PaperSquid.h"
#include "game/monsters/MonsterAIBehavior.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/StateAttack.h"
#include "game/monsters/StateIdle.h"
#include "game/ui/UIManager.h"

bool SmashPaper::Flipped(float zAngle) {
    const float z = CalculationExtensions::Clamp0360(zAngle);
    return z > 150 && z < 200;
}

bool SmashPaper::TargetFlipped() const {
    // A missing target counts as not flipped, so it never scores.
    return poundingPaper && Flipped(poundingPaper->transform()->localEulerAngles().z);
}

void SmashPaper::InteractItem() {
    DisplaySuggest();
    if (paper) ObjectExtensions::ActiveObj(paper->gameObject(), true);
    EnterWithHud<MinigameSmashPaper>();
}

void SmashPaper::PlayerSmashPaper(float force) {
    if (!paper || !poundingPaper) return;
    const engine::Vector3 p = poundingPaper->transform()->position();
    const engine::Vector3 q = paper->transform()->position();
    const engine::Vector3 aim{p.x, p.y, p.z + (force >= 9 ? kStrongAim : kWeakAim)};
    // Stronger throws fly faster: strength 5 takes 0.8 s and 10 takes 0.4 s. Below 5 the fixed 0.5
    // s applies, which also keeps a strength of 0 out of the division.
    const float flight = force >= 5 ? 4 / force : kWeakFlight;
    veloc = CalculationExtensions::VelocityFlyToTarget(aim, q, flight);
    paper->SmashPaper(veloc);
    // The strength is also the target's upward impulse. This call re-arms the kick, so without it
    // the target would ignore the throw's touch.
    poundingPaper->SetForceBouncePaper(force);
}

void SmashPaper::SetTargetLook(const std::shared_ptr<engine::Material>& look) {
    if (!poundingPaper || !look) return;
    if (auto* renderer = poundingPaper->gameObject()->GetComponent<engine::MeshRenderer>())
        renderer->material = look;
}

void SmashPaper::ResetPoundingPaper(bool /*resetPaperPlayer*/, const std::function<void()>& updateScore) {
    SetTargetLook(texturePaperBlue);
    // Read before the target's own return turns it back up.
    const bool flipped = TargetFlipped();
    PaperMoveLocationStart(poundingPaper.get(), posStartPoundingPaper.get(), false, nullptr, nullptr);
    // The score goes with this second move, but it is reported at once, before either tile has
    // landed, and even when the player's tile is missing.
    PaperMoveLocationStart(
        paper.get(), posStartSmashPaperPlayer.get(), true,
        [flipped, updateScore] {
            if (flipped && updateScore) updateScore();
        },
        nullptr);
}

void SmashPaper::MonsterSmashPaper(std::function<void()> updateScore, std::function<void()> comple) {
    if (!poundingPaper) return;
    const int force = CalculationExtensions::RangeNumber(kMonsterMin, kMonsterMax);
    poundingPaper->SetForceBouncePaper(static_cast<float>(force));
    engine::Ref<SmashPaper> self(this);
    // Runs once the monster's throw is over. The flip is read into a local before the move, since
    // the move turns the target flat again; comple waits for the target's jump to end.
    auto back = [self, updateScore = std::move(updateScore), comple = std::move(comple)] {
        if (!self) return;
        self->SetTargetLook(self->texturePaperRed);
        const bool flipped = self->TargetFlipped();
        self->PaperMoveLocationStart(
            self->poundingPaper.get(), self->posStartPoundingPaper.get(), false,
            [flipped, updateScore] {
                if (flipped && updateScore) updateScore();
            },
            comple);
    };
    if (!monsterController || !monsterController->monsterSmashPaper) {
        // No monster to throw: its turn passes unscored rather than holding the duel for good.
        engine::Log::Error(gameObject()->name + ": no monster throws in the paper duel; its turn passes");
        back();
        return;
    }
    // The aim is fixed here, from where the target lies at the start of the monster's wind-up.
    monsterController->SmashPaper(poundingPaper->transform()->position() + engine::Vector3{0, 0, kMonsterAim},
                                  back);
}

// Takes a tile out of physics, reports the score, then turns and jumps it to its place. With
// smashPaper true the tile is a thrower's: it gets a random tilt and stays kinematic, ready to
// throw. With false it is the target: it ends flat and becomes dynamic again.
void SmashPaper::PaperMoveLocationStart(PaperSquid* tile, engine::Transform* targetMove, bool smashPaper,
                                        const std::function<void()>& updateScore,
                                        std::function<void()> comple) {
    // Both callbacks still run, so a missing tile or place cannot stall the turn order.
    if (!tile || !targetMove) {
        if (updateScore) updateScore();
        if (comple) comple();
        return;
    }
    // Must come before the tweens, or gravity and collisions would pull against them.
    tile->SetIsKinematicPaper(true);
    if (updateScore) updateScore();
    engine::Vector3 turn{0, 0, 0};
    if (smashPaper)
        turn = {static_cast<float>(CalculationExtensions::RangeNumber(-kTiltRange, kTiltRange)),
                static_cast<float>(CalculationExtensions::RangeNumber(-kTiltRange, kTiltRange)),
                static_cast<float>(CalculationExtensions::RangeNumber(-kTiltRange, kTiltRange))};
    // Takes as long as the jump below, so the tile reaches its angle and its place together.
    engine::Tweens::LocalRotate(tile->transform(), turn, kReturnTime)->SetEase(engine::Ease::Linear);
    engine::Ref<PaperSquid> ref(tile);
    engine::Tweens::Jump(tile->transform(), targetMove->position(), kJumpHeight, 1, kReturnTime)
        ->SetEase(engine::Ease::Linear)
        .OnComplete([ref, smashPaper, comple = std::move(comple)] {
            // Runs even if the tile has gone in the meantime, because the next turn depends on it.
            if (comple) comple();
            if (ref && !smashPaper) ref->LieStill();
        });
}

void SmashPaper::OnWin() {
    HideSuggest();
    OutMiniGame(nullptr);
    if (monsterAIBehavior && monsterAIBehavior->StateMachine) monsterAIBehavior->ToState<StateIdle>();
    ObjectExtensions::ActiveObj(key, true);
    if (paper) ObjectExtensions::ActiveObj(paper->gameObject(), false);
    if (poundingPaper) ObjectExtensions::ActiveObj(poundingPaper->gameObject(), false);
    if (auto* speech = UIManager::ShowPanel<PanelTextSpeech>(kSpeechFade))
        speech->ShowSpeech(std::vector<std::string>{Preconsts::Speech54Even, Preconsts::Speech55Let},
                           nullptr);
}

void SmashPaper::OnLose() {
    HideSuggest();
    engine::Ref<SmashPaper> self(this);
    // The collider comes back from the callback of leaving, not right away, so the duel is not
    // offered again before then.
    OutMiniGame([self] {
        if (self) self->SetBoxCollider(true);
    });
    if (monsterAIBehavior && monsterAIBehavior->StateMachine) monsterAIBehavior->ToState<StateAttack>();
}

void SmashPaper::ReceiveReward() {
    // Does nothing when the current HUD is absent or belongs to another minigame.
    if (auto* hud = dynamic_cast<MinigameSmashPaper*>(minigameInMap.get())) hud->ReceiveRewardScorePlayer();
}
