#include "game/monsters/CamAttackPlayer.h"

#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/data/GameManager.h"
#include "game/flow/GameController.h"
#include "game/guidance/ShowSuggestController.h"
#include "game/kernel/Preconsts.h"
#include "game/services/Analytic.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelTransition.h"
#include "game/ui/UIManager.h"

namespace {
// The run's capture under way, if any: its camera may still be inactive for a frame.
struct CaptureUnderWay {
    engine::Ref<CamAttackPlayer> cam;
};

bool Capturing() {
    if (PanelLose* lose = UIManager::Panel<PanelLose>(); lose && lose->gameObject()->activeSelf())
        return true;
    const CamAttackPlayer* cam = engine::Runtime::Current().Get<CaptureUnderWay>().cam.get();
    return cam && cam->capturing();
}
}  // namespace

void CamAttackPlayer::AttackPlayer() {
    if (capturing_ || Capturing()) return;
    capturing_ = true;
    engine::Runtime::Current().Get<CaptureUnderWay>().cam = this;
    engine::Ref<CamAttackPlayer> self(this);
    GameController* game = GameController::Instance();
    if (game) {
        // No blend: the switch completes on the next frame, then the view cuts.
        game->ChangeCam(false, 0, [self] {
            if (self) self->CutToAttackView();
        });
    } else {
        CutToAttackView();
    }
    if (nameMonster == NameMonster::Vesper)
        if (GameManager* manager = GameManager::Instance()) Analytic::LogLevelFailByBird(manager->Level());
    if (ShowSuggestController* hints = ShowSuggestController::Instance(); hints && !hints->marketing)
        hints->StopShowSuggest();
}

void CamAttackPlayer::CutToAttackView() {
    const engine::Transform* parent = transform()->parent();
    if (parent && !parent->gameObject()->activeInHierarchy()) {
        // The monster left play before the cut (its map closed): nothing to show.
        capturing_ = false;
        return;
    }
    gameObject()->SetActive(true);
    hold_ = engine::StartSequence(this, HoldThenCloseEyes());
}

engine::Sequence CamAttackPlayer::HoldThenCloseEyes() {
    co_await engine::WaitForSeconds{timeHideCam};
    if (!nameSoundAttack.empty()) AudioManager::PlaySoundOne(nameSoundAttack);
    engine::Ref<CamAttackPlayer> self(this);
    auto closed = [self] {
        if (self) self->OpenLoseScreen();
    };
    if (PanelTransition* transition = UIManager::ShowPanel<PanelTransition>(0))
        transition->ShowTransition(Preconsts::NameEyesClose, closed);
    else
        closed();
}

const char* CamAttackPlayer::NameOf(NameMonster name) {
    switch (name) {
        case NameMonster::Vesper:
            return "Vesper";
        case NameMonster::Quillon:
            return "Quillon";
        case NameMonster::Ferrow:
            return "Ferrow";
        case NameMonster::None:
            break;
    }
    return "";
}

void CamAttackPlayer::OpenLoseScreen() {
    gameObject()->SetActive(false);
    PanelLose::ShowFor(PanelLose::Cause::Caught, NameOf(nameMonster));
}

void CamAttackPlayer::OnDisable() {
    TickBehaviour::OnDisable();
    // The map went out of play (a lose screen opened by something else, a chapter load): the
    // capture is over, and the next attack may capture again.
    capturing_ = false;
}
