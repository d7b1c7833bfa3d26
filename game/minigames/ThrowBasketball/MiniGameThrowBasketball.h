#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameUI.h"

class ProjectileThrow;
class ThrowBasketball;
class TrickShot;

// The duel's HUD: the tilt buttons and the shoot button with its force gauge (shown only in
// the player's turn), the turn counter and whose turn it is. While it shows, the world falls
// at 25 units/s². It has no back button: a started duel ends by its result.
class MiniGameThrowBasketball : public MiniGameUI {
  public:
    static constexpr const char* kClassName = "MiniGameThrowBasketball";
    static constexpr float kDuelGravity = -25;
    static constexpr float kWorldGravity = -9.81f;
    static constexpr float kForceMin = 10;
    static constexpr float kForceRange = 40;
    // Seconds the gauge takes from the least force to the most.
    static constexpr float kForceRise = 2.5f;
    static constexpr float kBallLife = 4.85f;
    static constexpr float kHandOver = 5;
    static constexpr float kGaugeBack = 0.1f;
    static constexpr const char* kYourTurn = "Your turn";
    static constexpr const char* kMonsterTurn = "Monster turn";
    static constexpr const char* kDecisiveRound = "Decisive Round";

    engine::Ref<engine::GameObject> objControlCannon;
    engine::Ref<engine::Text> txtNumberRound;
    engine::Ref<engine::Text> txtTurn;
    // Both scores, as the court's board shows them.
    engine::Ref<engine::Text> txtScores;
    engine::Ref<::TrickShot> trickShot;
    engine::Ref<::ThrowBasketball> throwBasketball;
    engine::Ref<engine::Transform> cannon;
    engine::Ref<::ProjectileThrow> projectileThrow;
    bool pressing = false;
    engine::SequenceHandle corAdjustShootForce;
    bool shooting = false;
    // The lowest and highest barrel pitch, in degrees.
    engine::Vector2 clamp{-10, 60};
    engine::Vector3 tempRotCannon;
    engine::Ref<engine::Image> progressBarForce;
    int turnsMax = 10;
    int turnCurrent = 1;

    // A tilt button held: the barrel turns `speedRot` degrees every frame until let go.
    void BtnPointDownRotCannonUpDown(float speedRot);
    void BtnPointUpRotCannonUpDown();
    void BtnPointDownAdjustShootForce();
    void BtnPointUpAdjustShootForce();
    void SetTxtNameTurn(const std::string& nameTurn);
    void LoseGame();
    void WinGame();

    // "3/10", or "Decisive Round" past the regular turns.
    static std::string RoundText(int turn, int turnsMax);
    // The gauge's fill for a force.
    static float Fill(float force) { return (force - kForceMin) / kForceRange; }
    float GaugeFill() const { return progressBarForce ? progressBarForce->fillAmount() : 0; }
    bool GaugeRunning() const { return corAdjustShootForce.IsRunning(); }

    void OnUpdate() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Sequence IEAdjustShootForce();
    engine::Sequence IEHandOver();
    void TurnPlayer();
    void ContinueTurnPlayer();
    void WriteRound();
    void WriteScores();
    void SetForce(float force);
    void SetFill(float fill);
    // The barrel's pitch, signed.
    float BarrelPitch() const;

    float tiltStep_ = 0;
    // Counts showings, so a turn still running from an earlier showing does nothing.
    int showing_ = 0;
};
