#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "game/items/IReceiveReward.h"
#include "game/items/Items.h"
#include "game/minigames/MiniGameUI.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

// Where a mini-game is in its round: aimable in the map, the view on its way in, played, the
// view on its way back, or won for the rest of this visit.
enum class MiniGameState { Available, Entering, Playing, Leaving, Finished };

// Base of every puzzle or duel placed in a map. The player aims at it like at a door; entering
// hands the view to its own camera `cam` over 0.5 s, freezes the player and then shows its HUD,
// a `MiniGameUI` of its kind living hidden in the gameplay HUD and found by `idMiniGame`.
// A kind never calls a base step itself: `WinMiniGame`, `LoseGame` and `BackMiniGame` run the
// shared step and then the kind's hook (`OnWin`, `OnLose`, `OnBack`). A kind whose rules
// decide whether a call counts (a win only once every piece is right, a loss ignored once the
// game is complete) says so in `Takes`, which is asked first.
class MiniGameInMap : public Items, public IReceiveReward {
  public:
    static constexpr float kChangeCamTime = 0.5f;

    // The three steps a round ends or leaves by.
    enum class Step { Win, Lose, Back };

    // Shared with the HUD, which finds this object by it on every entry.
    int idMiniGame = 0;
    // The scripted view that frames the puzzle; it may carry a CameraShake.
    engine::Ref<engine::GameObject> cam;
    // A second view that frames the prize or key after a win.
    engine::Ref<engine::GameObject> camLookKey;
    // The tutorial overlay inside the mini-game, shown until it is hidden once.
    engine::Ref<engine::GameObject> tutorialsInMiniGame;
    // Seconds the key view holds before the view goes back to the player.
    float timeLookKey = 0;
    // This mini-game's HUD, found on every entry.
    engine::Ref<MiniGameUI> minigameInMap;
    // Set by the base win step and never cleared: nothing of it is saved.
    bool isMinigameComplete = false;
    bool isTutorialComplete = false;
    // The collider the aim meets: the object's own, taken when it is created.
    engine::Ref<engine::BoxCollider> boxCollider;

    // True from the end of the entry blend until the mini-game is left; input gates on it.
    bool canPlayMinigame() const { return canPlayMinigame_; }
    void canPlayMinigame(bool state) { canPlayMinigame_ = state; }
    MiniGameState State() const;
    static const char* StateName(MiniGameState state);

    // Entering: the key hint (`Preconsts::SuggestFindTheKeyThatMatchesTheDoor`) off, the view
    // to `cam` over 0.5 s; then input opens, `acChangeState` runs (it finds the HUD), the id
    // goes to the HUD and the HUD shows.
    void CamLookMiniGame(std::function<void()> acChangeState);
    // Leaving: input closes, the HUD hides, the view goes back to the player over 0.5 s, after
    // which `acChangeState` runs.
    void OutMiniGame(std::function<void()> acChangeState);
    // As leaving, with the HUD left as it is.
    void BackCamPlayer(std::function<void()> acChangeState);

    // Win: "Correct", complete for the rest of the visit (untagged), the key hint on; then
    // the kind's `OnWin` (its hints off, the way out, the prize).
    void WinMiniGame();
    // Lose: "Wrong", the hint timer stops, the key hint on; then `OnLose`.
    void LoseGame();
    // Back: the key hint on; then `OnBack` (out, and aimable again).
    void BackMiniGame();
    // The player bought the hint tied to this mini-game; each kind solves or eases itself
    // (usually with `WinMiniGame()`; a kind whose paid hint is no win runs its own steps).
    void ReceiveReward() override {}

    void ActivePopupFindKey(bool state);
    void ActivePopupFindTheMagicDoor(bool state);
    void ActiveMinigameUIInMap(bool state);
    void ActiveCamMinigame(bool state);
    void SetBoxCollider(bool state);
    // Shows or hides the overlay until it has been hidden once; never again after that.
    void ActiveTutorialsInMinigame(bool state);
    void ShakeCam(bool shakePos, float timeShake, float vibration, std::function<void()> completed);
    // After a win: the cut to the key view, held `timeLookKey`, then back to the player.
    void HideLookGameAndLookKey(bool state);
    engine::Sequence IEHideLookGameAndLookKey(bool state, float time);

    // Sets `minigameInMap` to the gameplay HUD's first HUD of kind T (`T::kClassName` names it).
    // A HUD without one logs one error naming the map, this mini-game and the kind, and answers
    // false: the interact step then leaves the mini-game available.
    template <class T>
    bool FindHud() {
        T* hud = LookUpHud<T>();
        minigameInMap = hud;
        if (!hud) MissingHud(T::kClassName);
        return hud != nullptr;
    }

  protected:
    // Registers with the tick manager, then takes the object's own box collider.
    void Awake() override;

    // Whether this call of `step` counts; asked before anything of the step runs. A kind may
    // count here (a mark lit) and answer false until its rule is met.
    virtual bool Takes(Step) { return true; }
    virtual void OnWin() {}
    virtual void OnLose() {}
    virtual void OnBack() {}

    // The contract's interact step for a kind with the HUD `Hud`: the tutorial pointer, then,
    // when the gameplay HUD has one of that kind, out of aiming and in; `then` runs when the
    // blend has ended, before the HUD shows. Without a HUD the mini-game stays available.
    template <class Hud>
    void EnterWithHud(std::function<void()> then = nullptr) {
        Items::InteractItem();
        if (!FindHud<Hud>()) return;
        SetBoxCollider(false);
        CamLookMiniGame([this, then = std::move(then)] {
            FindHud<Hud>();
            if (then) then();
        });
    }
    // The view to `cam` (false) or back to the player (true) with nothing else of an entry: a
    // kind played in the map frames its own moment this way.
    void ChangeCamLookMinigame(bool state, std::function<void()> acChangeState);

  private:
    template <class T>
    static T* LookUpHud();
    void MissingHud(const char* kind);
    void ChangeCamLookKey(bool state, std::function<void()> acChangeState);
    // `state` true gives the view back to the player, false hands it to `camera`.
    void ChangeCam(const engine::Ref<engine::GameObject>& camera, bool state,
                   std::function<void()> acChangeState);
    // Back at the player: available again, or finished once won.
    void Settle();

    bool canPlayMinigame_ = false;
    MiniGameState phase_ = MiniGameState::Available;
    // Counts camera switches, so an entry overtaken by a leave (a paid hint mid-blend) does not
    // open the HUD over the player's view when its blend ends.
    int switches_ = 0;
    bool missingHudLogged_ = false;
    engine::SequenceHandle lookKey_;
};

template <class T>
T* MiniGameInMap::LookUpHud() {
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    return hud ? hud->FindMiniGameUI<T>() : nullptr;
}
