/*
 * Runs a restartable countdown that opens the hint panel, and relays game events to that panel.
 * Events subscribed in OnEnable start, stop or restart the countdown through ShowSuggest and
 * StopShowSuggest. Separately, Start waits for the remote configuration and hooks its fetch, from
 * which ReadRemoteTime takes the interval. The shared slot names the controller in charge, and the
 * static calls reach it through that slot.
 */
#include "game/guidance/ShowSuggestController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/services/RemoteConfigController.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/UIManager.h"

void ShowSuggestController::Awake() {
    Singleton<ShowSuggestController>::Awake();
    // The first controller to wake keeps the slot; a later one leaves it alone and is turned away
    // in OnEnable.
    if (!Slot()) Slot() = this;
    gameObject()->hideInHierarchy = true;
    engine::DontDestroyOnLoad(gameObject());
}

void ShowSuggestController::Start() {
    Singleton<ShowSuggestController>::Start();
    // The service object comes up after the first scene; until then there is nothing to hear.
    subscribing_ = engine::StartSequence(this, SubscribeWhenRemoteExists());
}

void ShowSuggestController::OnEnable() {
    Singleton<ShowSuggestController>::OnEnable();
    // A second controller is on its way out and must not switch hints twice.
    if (Slot() && Slot().get() != this) return;
    subscriptions_.Add(&GameEvents::hintSwitched, [](const std::string& name, bool on) {
        if (PanelSuggestIngame* hints = UIManager::Panel<PanelSuggestIngame>())
            hints->SetSuggestShow(name, on);
    });
    subscriptions_.Add(&GameEvents::exitDoorOpened, [this](float) { StopShowSuggest(); });
    subscriptions_.Add(&GameEvents::chapterLoading, [] {
        if (PanelSuggestIngame* hints = UIManager::Panel<PanelSuggestIngame>()) hints->ResetSuggest();
    });
    subscriptions_.Add(&GameEvents::hintTimerAsked, [this](bool run) {
        if (run)
            ShowSuggest();
        else
            StopShowSuggest();
    });
    // The first chapter teaches instead of hinting: its door hint starts the timer.
    subscriptions_.Add(&GameEvents::doorHintStarted, [this] { ShowSuggest(); });
}

void ShowSuggestController::OnDisable() {
    Singleton<ShowSuggestController>::OnDisable();
    subscriptions_.Clear();
}

void ShowSuggestController::OnDestroy() {
    // The remote service may already be gone at this point, and a hook of 0 means none was ever
    // added.
    if (RemoteConfigController* remote = RemoteConfigController::Instance(); remote && fetchHook_)
        remote->OnFetchComplete.Remove(fetchHook_);
    fetchHook_ = 0;
    // A duplicate being destroyed must not empty the slot of the controller still in use.
    if (Slot().get() == this) Slot().reset();
    Singleton<ShowSuggestController>::OnDestroy();
}

engine::Sequence ShowSuggestController::SubscribeWhenRemoteExists() {
    auto exists = [] { return RemoteConfigController::Instance() != nullptr; };
    co_await engine::WaitUntil(exists);
    Subscribe();
}

void ShowSuggestController::Subscribe() {
    RemoteConfigController* remote = RemoteConfigController::Instance();
    // A non-zero hook marks the subscription as made, so a second call adds no second listener.
    if (!remote || fetchHook_) return;
    engine::Ref<ShowSuggestController> self(this);
    // The event belongs to another object, so the listener holds a Ref and does nothing once this
    // controller is gone.
    fetchHook_ = remote->OnFetchComplete.Add([self] {
        if (self) self->ReadRemoteTime();
    });
    // A fetch that finished before this controller listened still counts.
    if (remote->IsFetchComplete()) ReadRemoteTime();
}

void ShowSuggestController::ReadRemoteTime() {
    RemoteConfigController* remote = RemoteConfigController::Instance();
    if (!remote) return;
    const int seconds = remote->GetValue<int>(kRemoteKey);
    if (seconds <= 0) {
        engine::Log::Error(std::string("ShowSuggestController: ") + kRemoteKey + " = " +
                           std::to_string(seconds) + " is not a positive number of seconds; keeping " +
                           std::to_string(timeShowSuggest));
        return;
    }
    // Read when a countdown begins, so one already running keeps its length: if 45 arrives 10 s
    // into a 30 s wait, that wait still ends at 30 s and the next one takes 45.
    timeShowSuggest = seconds;
}

void ShowSuggestController::ShowSuggest() {
    if (marketing) return;
    // Stopping the old countdown first leaves a single one running; otherwise each restart would
    // add another opening of the panel.
    corShowSuggest.Stop();
    corShowSuggest = engine::StartSequence(this, CountDown());
}

void ShowSuggestController::StopShowSuggest() {
    if (marketing) return;
    corShowSuggest.Stop();
}

// Does nothing when the slot is empty, so callers need no check of their own.
void ShowSuggestController::StopIfAny() {
    if (auto* shown = engine::InstanceSlot<ShowSuggestController>::Peek()) shown->StopShowSuggest();
}

void ShowSuggestController::ShowIfAny() {
    if (auto* shown = engine::InstanceSlot<ShowSuggestController>::Peek()) shown->ShowSuggest();
}

// Waits once and ends, whether or not the panel opened; another hint needs a new ShowSuggest.
engine::Sequence ShowSuggestController::CountDown() {
    co_await engine::WaitForSeconds{static_cast<float>(timeShowSuggest)};
    // A result screen has the HUD hidden: no hint over it, and the timer waits for the next
    // restart (a revive, a chapter load).
    PanelGamePlay* hud = UIManager::Panel<PanelGamePlay>();
    if (hud && hud->gameObject()->activeSelf()) UIManager::ShowPanel<PanelSuggestIngame>(0);
}
