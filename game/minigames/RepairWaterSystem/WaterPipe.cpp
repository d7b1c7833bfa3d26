/*
 * Turns one pipe segment and reports to the game once the turn ends. Enabling a turnable segment
 * puts it one or three quarters from right; a tap then advances the angle and the count together
 * and starts the tween. canClick blocks further taps until that tween completes, and only then is
 * the win checked, so the game is not won while the last piece is still moving.
 */
#include "game/minigames/RepairWaterSystem/WaterPipe.h"

#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/Preconsts.h"
#include "game/kernel/TimeExtensions.h"
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"

void WaterPipe::Awake() {
    TickBehaviour::Awake();
    // The rest angles are read before OnEnable first turns the piece.
    if (engine::Transform* piece = transform()->parent()) {
        const engine::Vector3 rest = piece->localEulerAngles();
        restY_ = rest.y;
        restZ_ = rest.z;
    }
}

void WaterPipe::Start() {
    TickBehaviour::Start();
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!meshRenderer && transform()->parent())
        meshRenderer = transform()->parent()->gameObject()->GetComponent<engine::MeshRenderer>();
}

void WaterPipe::OnEnable() {
    TickBehaviour::OnEnable();
    if (typePipe == TypePipe::PipeNotBomb) RandomRotWaterPipe();
}

void WaterPipe::RandomRotWaterPipe() {
    int draw = engine::Random::Range(1, 4);
    // An even draw moves up by one, so 2 becomes 3: the start is 90 or 270 degrees, never 180,
    // which would already be right for a straight piece.
    if (draw % 2 == 0) ++draw;
    numberCheckWin = draw;
    rotXCurrent = static_cast<float>(numberCheckWin) * 90;
    canClick = false;
    TurnTo(rotXCurrent, 0);
}

int32_t WaterPipe::NextCount(int32_t count, bool special) {
    const int32_t next = (count + 1) % 4;
    // For a straight piece, 1 goes to 0 because the half turn looks right; 3 wraps to 0 as for the
    // others.
    return special && next >= 2 ? 0 : next;
}

void WaterPipe::OnPointerDown(engine::PointerEventData&) {
    RepairWaterSystem* game = repairWaterSystem.get();
    if (canClick || !game || !game->canPlayMinigame() || typePipe == TypePipe::PipeBomb ||
        TimeExtensions::GetTimeScale() == 0)
        return;
    AudioManager::PlaySoundOne(Preconsts::AuRotatePipeWater);
    game->TutorialsMinigame(false);
    canClick = true;
    rotXCurrent += 90;
    numberCheckWin = NextCount(numberCheckWin, pipeSpecial);
    TurnTo(rotXCurrent, kTurnTime);
}

void WaterPipe::TurnTo(float rotX, float duration) {
    engine::Transform* piece = transform()->parent();
    if (!piece) return;
    // A turn still running would go on writing its own angles over the new ones.
    engine::Tweens::Kill(piece);
    const engine::Vector3 target{rotX, restY_, restZ_};
    if (duration <= 0) {
        piece->SetLocalEulerAngles(target);
        return;
    }
    engine::Ref<WaterPipe> self(this);
    engine::Tweens::LocalRotate(piece, target, duration)->OnComplete([self] {
        WaterPipe* pipe = self.get();
        if (!pipe) return;
        pipe->canClick = false;
        if (RepairWaterSystem* game = pipe->repairWaterSystem.get()) game->CheckWinGamePipe();
    });
}

void WaterPipe::SetMaterPipeWin() {
    if (meshRenderer && meshRenderer->material) meshRenderer->material->color = colorWin;
}
