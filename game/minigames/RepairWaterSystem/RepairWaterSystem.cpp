/*
 * Takes the pipes game from entry to a win or a loss. Entering brings up the countdown HUD and the
 * lstVfxBoom effects. CheckWinGamePipe wins once the pipes all read 0, while a loss plays a timed
 * sequence that ends in the lose panel. The reward only buys time on the HUD.
 */
#include "game/minigames/RepairWaterSystem/RepairWaterSystem.h"

#include <algorithm>

#include "game/guidance/PanelTextSpeech.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/RepairWaterSystem/MinigameRepairWaterSystem.h"
#include "game/ui/PanelLose.h"
#include "game/ui/UIManager.h"

void RepairWaterSystem::OnEnable() {
    MiniGameInMap::OnEnable();
    // A solved game is not set up again; otherwise this brings back the balloon that the loss
    // sequence hides.
    if (isMinigameComplete) return;
    ObjectExtensions::ActiveObj(balloon, true);
    SetBoxCollider(true);
}

void RepairWaterSystem::InteractItem() {
    engine::Ref<RepairWaterSystem> self(this);
    EnterWithHud<MinigameRepairWaterSystem>([self] {
        if (self) self->TutorialsMinigame(true);
    });
    // With no HUD held, the hint, the highlight and the effects are left as they were.
    if (!minigameInMap) return;
    DisplaySuggest();
    // Played, it is no longer something to notice.
    StopHighlight();
    SetVfxBoom(true);
}

void RepairWaterSystem::SetVfxBoom(bool state) {
    ObjectExtensions::ActiveListObj(lstVfxBoom, state);
}

void RepairWaterSystem::CheckWinGamePipe() {
    // A turn that ends after the time ran out (or after a paid win) decides nothing.
    if (!canPlayMinigame() || isMinigameComplete) return;
    // A pipe is right at 0, so readings of 0, 0 and 3 do not win. Null entries are passed over.
    const bool right = std::all_of(lstWaterPipe.begin(), lstWaterPipe.end(),
                                   [](const auto& pipe) { return !pipe || pipe->GetNumberCheckWin() == 0; });
    if (right) WinMiniGame();
}

void RepairWaterSystem::OnWin() {
    ObjectExtensions::ActiveObj(objBoxMonsterJumpscare, true);
    ObjectExtensions::ActiveObj(monsterJumpscare, true);
    HideSuggest();
    if (PanelTextSpeech* speech = UIManager::ShowPanel<PanelTextSpeech>(0))
        speech->ShowSpeech(std::string(Preconsts::Speech7Good), nullptr);
    HideLookGameAndLookKey(false);
    SetVfxBoom(false);
    SetBoxCollider(true);
    if (chest) chest->OpenChest();
    for (const auto& pipe : lstWaterPipeBomb)
        if (pipe) pipe->SetMaterPipeWin();
}

void RepairWaterSystem::OnLose() {
    HideSuggest();
    // Stops a loss sequence still waiting, so two never run side by side and show the panel twice.
    lose_.Stop();
    lose_ = engine::StartSequence(this, IEWaitShowLose());
}

engine::Sequence RepairWaterSystem::IEWaitShowLose() {
    OutMiniGame(nullptr);
    ObjectExtensions::ActiveObj(camLoseGame, true);
    co_await engine::WaitForSeconds{kLoseLook};
    // The balloon goes in the same step as the explosion appears, after the lose camera has been
    // on for kLoseLook seconds.
    ObjectExtensions::ActiveObj(balloon, false);
    ObjectExtensions::ActiveObj(vfxExplosion, true);
    co_await engine::WaitForSeconds{kLoseBurst};
    SetVfxBoom(false);
    ObjectExtensions::ActiveObj(vfxExplosion, false);
    ObjectExtensions::ActiveObj(camLoseGame, false);
    PanelLose::ShowFor(PanelLose::Cause::Caught);
}

void RepairWaterSystem::ReceiveReward() {
    // The cast gives null both when there is no HUD and when it is of another kind, and then no
    // time is added.
    if (auto* hud = dynamic_cast<MinigameRepairWaterSystem*>(minigameInMap.get())) hud->IncreaseTime();
}
