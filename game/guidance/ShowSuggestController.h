#pragma once
#include "engine/sequence/Sequence.h"
#include "game/kernel/GameEvents.h"
#include "game/kernel/Singleton.h"

// The hint timer: `timeShowSuggest` seconds of game time after each (re)start, the hint panel
// opens over the HUD. It counts scaled time, so a paused game does not move it on. Placed in
// the first scene and kept across chapter loads; a `marketing` build (for trailers) never
// starts or stops it.
class ShowSuggestController : public Singleton<ShowSuggestController> {
  public:
    static constexpr const char* kRemoteKey = "Time_Show_Suggest";

    int timeShowSuggest = 30;
    bool marketing = false;
    engine::SequenceHandle corShowSuggest;

    // From zero again; the previous countdown is dropped.
    void ShowSuggest();
    void StopShowSuggest();
    bool Running() const { return corShowSuggest.IsRunning(); }
    // Takes the remote interval; anything but a positive whole number of seconds keeps the
    // one in use, with an error line (0 would open the panel every frame).
    void ReadRemoteTime();

    // The timer stopped by whoever has a running controller: the capture and a lost mini-game
    // call it without knowing whether the first scene had one.
    static void StopIfAny();
    static void ShowIfAny();

  protected:
    void Awake() override;
    void Start() override;
    // While enabled it switches the hints items and the tutorial name, in the hint panel
    // whether that is up or not, starts the timer with the first map's door hint and stops it when
    // the exit door is used: no hint opens over the walk through.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Sequence CountDown();
    engine::Sequence SubscribeWhenRemoteExists();
    void Subscribe();

    GameEvents::Subscriptions subscriptions_;
    int fetchHook_ = 0;
    engine::SequenceHandle subscribing_;
};
