/*
 * Answers the chapter flow's events by showing and hiding panels through UIManager. The handlers
 * are subscribed on enable and all dropped on disable, so a disabled component puts up no screen.
 * Where a handler goes on to use the panel it asked for, it first checks that it got one.
 */
#include "game/ui/ChapterScreens.h"

#include <utility>

#include "engine/core/Ref.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelHome.h"
#include "game/ui/PanelLoadScene.h"
#include "game/ui/PanelTransition.h"
#include "game/ui/PanelWin.h"
#include "game/ui/UIManager.h"

void ChapterScreens::OnEnable() {
    subscriptions_.Add(&GameEvents::curtainAsked, [](GameEvents::CurtainAsked& asked) {
        PanelLoadScene* curtain = UIManager::ShowPanel<PanelLoadScene>(1);
        if (!curtain) return;
        // The asker gets a function to call later with its loading sequence. The panel is tested
        // again at that call; if it has gone, nothing is shown and onDark is not passed on.
        asked.cover = [shown = engine::Ref<PanelLoadScene>(curtain)](engine::SequenceHandle loading,
                                                                     std::function<void()> onDark) {
            if (shown) shown->OnShow(std::move(loading), std::move(onDark), nullptr);
        };
    });
    subscriptions_.Add(&GameEvents::playScreenAsked, [] {
        if (PanelGamePlay* hud = UIManager::ShowPanel<PanelGamePlay>(0)) hud->ResetItemPickUp();
    });
    subscriptions_.Add(&GameEvents::transitionAsked, [](const GameEvents::TransitionAsked& asked) {
        if (PanelTransition* transition = UIManager::ShowPanel<PanelTransition>(asked.seconds))
            transition->ShowTransition(asked.name, asked.then);
    });
    subscriptions_.Add(&GameEvents::chapterListAsked, [] {
        UIManager::HidePanel<PanelGamePlay>();
        UIManager::ShowPanel<PanelHome>(0);
    });
    subscriptions_.Add(&GameEvents::winScreenAsked, [] { UIManager::ShowPanel<PanelWin>(0); });
}

void ChapterScreens::OnDisable() {
    subscriptions_.Clear();
}
