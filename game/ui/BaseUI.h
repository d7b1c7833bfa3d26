#pragma once
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/kernel/TickBehaviour.h"

// Base of every screen. A panel lives under "UI ROOT" from start-up on and is only shown and
// hidden; its canvas group's opacity and input blocking are what showing changes. Fades run
// on real time, so they also run while the game is paused.
class BaseUI : public TickBehaviour {
  public:
    engine::Ref<engine::CanvasGroup> Group;

    // Fills the panel's content; called before every Show.
    virtual void SetInfo() {}
    // Called once, the first time the panel's object is active.
    virtual void Init() {}
    // Opacity 1, blocks input, object active.
    virtual void OnShow();
    virtual void Show(float duration);
    // Fades out at 10 opacity per second of real time, then OnHide.
    virtual void Hide();
    // Opacity 0, no input blocking, object inactive.
    void OnHide();

    // The panel's own way back (its close, continue or back button), which Escape and a
    // controller's B press over it; none by default.
    virtual engine::Button* BackButton() const { return nullptr; }
    // True for what is laid over play without stopping it (the HUD, lessons, subtitles):
    // the desktop controls look past such panels for a dialog.
    virtual bool LetsPlayOn() const { return false; }

  protected:
    void Awake() override;

  private:
    engine::Sequence FadeIn(float duration);
    engine::Sequence FadeOut();
    // One fade at a time: a new show or hide replaces the one running.
    void StartFade(engine::Sequence fade);

    engine::SequenceHandle fade_;
};
