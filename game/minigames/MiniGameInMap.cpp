/*
 * Carries a mini-game through its round: it hands the view over, opens and closes input, shows the
 * HUD and runs the win, lose and back steps. View changes raise a shared counter, and a delayed
 * callback compares it with its own number to learn whether a later change has overtaken it. The
 * ending steps ask Takes first, then do the shared work, and call the kind's hook last, which
 * decides how the view is left.
 */
#include "game/minigames/MiniGameInMap.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/guidance/ShowSuggestController.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/ObjectExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/player/CameraShake.h"

void MiniGameInMap::Awake() {
    Items::Awake();
    boxCollider = GetComponent<engine::BoxCollider>();
}

MiniGameState MiniGameInMap::State() const {
    // A game won without being entered, as by a paid hint, never passes through Settle, so the
    // completion flag is read here. During a blend or play the phase still wins.
    if (phase_ == MiniGameState::Available && isMinigameComplete) return MiniGameState::Finished;
    return phase_;
}

const char* MiniGameInMap::StateName(MiniGameState state) {
    switch (state) {
        case MiniGameState::Available:
            return "available";
        case MiniGameState::Entering:
            return "entering";
        case MiniGameState::Playing:
            return "playing";
        case MiniGameState::Leaving:
            return "leaving";
        case MiniGameState::Finished:
            return "finished";
    }
    return "available";
}

void MiniGameInMap::CamLookMiniGame(std::function<void()> acChangeState) {
    ActivePopupFindKey(false);
    phase_ = MiniGameState::Entering;
    engine::Ref<MiniGameInMap> self(this);
    // ChangeCam raises the counter as it starts, so this entry's number is worked out beforehand.
    // With the counter at 4 the entry is 5; a leave during the blend makes it 6, and the callback
    // then returns without opening the HUD.
    const int entry = switches_ + 1;
    ChangeCamLookMinigame(false, [self, entry, ac = std::move(acChangeState)] {
        MiniGameInMap* game = self.get();
        if (!game || game->switches_ != entry) return;
        game->phase_ = MiniGameState::Playing;
        game->canPlayMinigame_ = true;
        if (ac) ac();
        // The id is written after the callback, which may find the HUD, and before the HUD shows,
        // because a HUD can look up its mini-game by that id when it is enabled.
        if (MiniGameUI* hud = game->minigameInMap.get()) hud->idMiniGame = game->idMiniGame;
        game->ActiveMinigameUIInMap(true);
    });
}

void MiniGameInMap::OutMiniGame(std::function<void()> acChangeState) {
    canPlayMinigame_ = false;
    ActiveMinigameUIInMap(false);
    ChangeCamLookMinigame(true, std::move(acChangeState));
}

void MiniGameInMap::BackCamPlayer(std::function<void()> acChangeState) {
    canPlayMinigame_ = false;
    ChangeCamLookMinigame(true, std::move(acChangeState));
}

void MiniGameInMap::WinMiniGame() {
    if (!Takes(Step::Win)) return;
    AudioManager::PlaySoundOne("Correct");
    // Must be set before OnWin: the hook may start leaving, and Settle reads this flag at the end
    // to choose finished over available.
    isMinigameComplete = true;
    gameObject()->tag = "Untagged";
    ActivePopupFindKey(true);
    OnWin();
}

void MiniGameInMap::LoseGame() {
    if (!Takes(Step::Lose)) return;
    AudioManager::PlaySoundOne("Wrong");
    ShowSuggestController::StopIfAny();
    ActivePopupFindKey(true);
    OnLose();
}

void MiniGameInMap::BackMiniGame() {
    if (!Takes(Step::Back)) return;
    ActivePopupFindKey(true);
    OnBack();
}

void MiniGameInMap::ActivePopupFindKey(bool state) {
    GameEvents::Current().hintSwitched.Invoke(Preconsts::SuggestFindTheKeyThatMatchesTheDoor, state);
}

void MiniGameInMap::ActivePopupFindTheMagicDoor(bool state) {
    GameEvents::Current().hintSwitched.Invoke(Preconsts::SuggestFindTheMagicDoor, state);
}

void MiniGameInMap::ActiveMinigameUIInMap(bool state) {
    if (MiniGameUI* hud = minigameInMap.get()) ObjectExtensions::ActiveObj(hud->gameObject(), state);
}

void MiniGameInMap::ActiveCamMinigame(bool state) {
    ObjectExtensions::ActiveObj(cam, state);
}

void MiniGameInMap::SetBoxCollider(bool state) {
    if (engine::BoxCollider* box = boxCollider.get()) box->set_enabled(state);
}

void MiniGameInMap::ActiveTutorialsInMinigame(bool state) {
    if (isTutorialComplete) return;
    // The first hide completes the tutorial even if the overlay was never shown.
    if (!state) isTutorialComplete = true;
    ObjectExtensions::ActiveObj(tutorialsInMiniGame, state);
}

void MiniGameInMap::ShakeCam(bool shakePos, float timeShake, float vibration,
                             std::function<void()> completed) {
    CameraShake* shake = cam ? cam->GetComponent<CameraShake>() : nullptr;
    // Without a camera or a CameraShake, `completed` is not called, so no required step should
    // depend on it alone.
    if (shake) shake->ShakeCamera(shakePos, timeShake, vibration, std::move(completed));
}

void MiniGameInMap::HideLookGameAndLookKey(bool state) {
    // An earlier hold is stopped so that its end does not give the view back in the middle of the
    // new one.
    lookKey_.Stop();
    lookKey_ = engine::StartSequence(this, IEHideLookGameAndLookKey(state, timeLookKey));
}

engine::Sequence MiniGameInMap::IEHideLookGameAndLookKey(bool state, float time) {
    ObjectExtensions::ActiveObj(cam, state);
    ObjectExtensions::ActiveObj(camLookKey, !state);
    canPlayMinigame_ = false;
    ActiveMinigameUIInMap(false);
    phase_ = MiniGameState::Leaving;
    // This cut switches the cameras without ChangeCam, so the counter is raised by hand to cancel
    // an entry still blending in.
    ++switches_;
    co_await engine::WaitForSeconds{time};
    // After a call with false, the key view has been on and this passes true, which turns it off
    // and returns the view to the player.
    ChangeCamLookKey(!state, nullptr);
}

void MiniGameInMap::ChangeCamLookMinigame(bool state, std::function<void()> acChangeState) {
    ChangeCam(cam, state, std::move(acChangeState));
}

void MiniGameInMap::ChangeCamLookKey(bool state, std::function<void()> acChangeState) {
    ChangeCam(camLookKey, state, std::move(acChangeState));
}

void MiniGameInMap::ChangeCam(const engine::Ref<engine::GameObject>& camera, bool state,
                              std::function<void()> acChangeState) {
    ObjectExtensions::ActiveObj(camera, !state);
    const int change = ++switches_;
    if (state) phase_ = MiniGameState::Leaving;
    engine::Ref<MiniGameInMap> self(this);
    auto then = [self, change, state, ac = std::move(acChangeState)] {
        // Only the latest switch may settle the phase, while the caller's callback runs even when
        // overtaken and must check for itself.
        if (MiniGameInMap* game = self.get(); game && state && game->switches_ == change) game->Settle();
        if (ac) ac();
    };
    // The callback is copied into the request, so it can still be run below if nobody takes the
    // request.
    GameEvents::ViewHandOver handOver{.toPlayer = state, .seconds = kChangeCamTime, .then = then};
    GameEvents::Current().viewHandOver.Invoke(handOver);
    if (handOver.taken) return;
    engine::Log::Error(gameObject()->name + ": no GameController to hand the view over");
    // Run at once without a blend, or the game would stay stuck entering or leaving.
    then();
}

void MiniGameInMap::Settle() {
    phase_ = isMinigameComplete ? MiniGameState::Finished : MiniGameState::Available;
}

void MiniGameInMap::MissingHud(const char* kind) {
    // One error per mini-game is enough, as the search repeats on each try to enter.
    if (missingHudLogged_) return;
    missingHudLogged_ = true;
    const engine::Scene* scene = gameObject()->scene();
    engine::Log::Error((scene ? scene->name() : std::string("(no scene)")) + ": the mini-game " +
                       gameObject()->name + " finds no " + kind + " HUD in PanelGamePlay.lstMiniGameUI");
}
