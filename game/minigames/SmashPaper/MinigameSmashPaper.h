#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameUI.h"

class SmashPaper;

// The paper duel's HUD: the power arrow sweeping its bar, the throw button, the scores and
// the round. Every showing starts the duel over from round 1 at 0 all; the physics pull is
// stronger while it shows.
class MinigameSmashPaper : public MiniGameUI {
  public:
    static constexpr const char* kClassName = "MinigameSmashPaper";
    static constexpr float kArrowRange = 300;
    static constexpr float kThrowDelay = 1;
    static constexpr float kSettle = 4;
    static constexpr float kBeforeMonster = 2;
    static constexpr float kDuelGravity = -25;
    static constexpr float kWorldGravity = -9.81f;
    static constexpr int kHintPoints = 3;

    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::GameObject> panelArrowAndBtnSmash;
    engine::Ref<engine::Button> btnSmashPaper;
    float speedArrow = 20;
    engine::Ref<engine::GameObject> objTxtDecisiveTurningPoint;
    engine::Ref<engine::Text> txtNumScorePlayer;
    engine::Ref<engine::Text> txtNumScoreMonster;
    engine::Ref<engine::Text> txtNumRound;
    int roundMax = 3;
    engine::Ref<::SmashPaper> smashPaper;
    // Rounds left, and the two scores.
    int roundCurrent = 0;
    int scorePlayer = 0;
    int scoreMonster = 0;

    // The lowest strength of the band the arrow stops in (1, 3 or 9; each band draws it or
    // one more); 0 outside the bar.
    static int StrengthBand(float x);
    static int DrawStrength(float x);
    // "<round>/<roundMax>": 1 of roundMax at the start.
    static std::string RoundLabel(int roundCurrent, int roundMax);

    void Init();
    void ArrowMovement();
    void OnClickSmashPaper();
    void TurrnPlayer();
    void CheckRound();
    void ResetScore();
    void IncreaseScorePlayer();
    void IncreaseScoreTamsil();
    void ReceiveRewardScorePlayer();
    void WaitTurnTamsil();
    float GetPosXArrow() const;
    void OnchangedTextRound();
    void OnchangedTextScorePlayer();
    void OnchangedTextScoreMonster();
    // A deciding round is being played.
    bool Deciding() const;

    void OnUpdate() override;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Sequence IEWaitTurnTamsil();
    void SetArrowX(float x);

    bool sweeping_ = false;
    // The sweep's way now: -1 towards the left end, 1 towards the right.
    int sweepWay_ = -1;
    // Counts showings, so a throw still waiting from an earlier one lands in none.
    int showing_ = 0;
    engine::SequenceHandle turn_;
};
