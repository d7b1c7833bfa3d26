#pragma once
#include <functional>

#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/minigames/MiniGameInMap.h"
#include "game/minigames/MiniGameUI.h"

class TestPuzzleUI;
// A small puzzle following the mini-games' contract: entered through the interact button,
// won, lost or backed out of by the test, solved by its paid hint.
class TestPuzzle : public MiniGameInMap {
  public:
    int entries = 0;
    // The kind's rule for which calls count; all do when none.
    std::function<bool(Step)> takes;

    void ReceiveReward() override { WinMiniGame(); }

  protected:
    bool Takes(Step step) override { return !takes || takes(step); }
    void OnWin() override {
        if (camLookKey)
            HideLookGameAndLookKey(false);
        else
            OutMiniGame(nullptr);
    }
    void OnLose() override {
        OutMiniGame([this] { gameObject()->tag = "Items"; });
    }
    void OnBack() override {
        OutMiniGame([this] {
            gameObject()->tag = "Items";
            SetBoxCollider(true);
        });
    }
    void InteractItem() override;
};

// Its HUD: on every showing it finds the puzzle it serves by the id written on entry.
class TestPuzzleUI : public MiniGameUI {
  public:
    static constexpr const char* kClassName = "TestPuzzleUI";
    engine::Ref<TestPuzzle> puzzle;
    std::vector<int> servedIds;

  protected:
    void OnEnable() override {
        MiniGameUI::OnEnable();
        puzzle = FindScriptMiniGame<TestPuzzle>();
        servedIds.push_back(idMiniGame);
    }
};

// The contract's interact step: no HUD, no entry; else out of aiming and in.
inline void TestPuzzle::InteractItem() {
    EnterWithHud<TestPuzzleUI>([this] {
        ++entries;
        ActiveTutorialsInMinigame(true);
    });
}
