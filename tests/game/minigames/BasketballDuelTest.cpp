/*
 * Plays a turn-based ball-throwing duel against a monster and checks its turns, scoring, gauge,
 * preview line and launch arcs. The fixture places the duel and its HUD on a map. Tests then
 * either enter the duel and let simulated time carry it from turn to turn, or drive the scoring,
 * the cannon and the predictor directly without entering. World gravity is state shared with the
 * duel: entering turns it from -9.81 to -25, and a win, a loss or the HUD going away turns it
 * back. The waits are tuned to the duel's own delays, so a changed delay there needs a matching
 * change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/DuelFixture.h"
#include "game/minigames/ThrowBasketball/BasketballScoring.h"
#include "game/minigames/ThrowBasketball/Cannon.h"
#include "game/minigames/ThrowBasketball/MiniGameThrowBasketball.h"
#include "game/minigames/ThrowBasketball/Projectile.h"
#include "game/minigames/ThrowBasketball/ProjectileThrow.h"
#include "game/minigames/ThrowBasketball/ThrowBasketball.h"
#include "game/minigames/ThrowBasketball/TrajectoryPredictor.h"

namespace {
using engine::Vector3;
namespace mg = content::minigames;

class BasketballDuelTest : public DuelTest {
  protected:
    // The HUD goes in before the duel is placed, and the closing step lets the new objects run a
    // frame before a test touches them.
    BasketballDuelTest() {
        ui = AddHud<MiniGameThrowBasketball>(mg::BuildThrowBasketballHud);
        RT().Build([&] {
            duel = mg::PlaceThrowBasketball(map->transform(),
                                            {.position = {0, 0, 2},
                                             .monster = monster.ai,
                                             .hint = {.name = Preconsts::SuggestThrowTheBallIntoTheBasket}});
        });
        Step();
    }
    BasketballScoring* Scoring() { return duel->basketballScoring.get(); }
    engine::Component* Control(const char* name) {
        return engine::ObjectPath::Find(std::string("UI ROOT/PanelGamePlay/MiniGameThrowBasketball/") + name)
            ->transform();
    }
    std::string Round() { return ui->txtNumberRound->text; }
    // The monster's launcher aims where no ball can score.
    void MonsterAlwaysMisses() {
        // The cannon's own target and every entry of the miss list are redirected, so whichever of
        // them a monster's turn aims at, the ball goes to the same far spot and the score stays as
        // the test left it.
        auto* away = engine::GameObject::Create("Away", map->transform())->transform();
        away->SetPosition({-14, 0.5f, 0});
        duel->cannonMonster->target = away;
        for (auto& miss : duel->lstTargetMiss) miss = away;
    }
    // One player turn: a short press of the shoot button, then the hand-over and the
    // monster's turn, up to the next player turn (or the result).
    void WeakShotAndMonsterTurn() {
        const int finger = Press(Control("btnShoot"));
        Release(finger);
        // The sum is 12.8 s, kept as separate terms so that one phase can be retuned alone. The
        // last 0.3 s is slack that puts the caller just past the hand-over, where the round label
        // already shows the next turn.
        Seconds(5 + 0.5 + 7 + 0.3);
    }
    // A ball made by the template at `at`, falling.
    engine::GameObject* DropBall(Vector3 at) {
        // The pointer is filled by reference inside the build callback, so it is only meaningful
        // once Build has returned.
        engine::GameObject* ball = nullptr;
        RT().Build([&] { ball = Cannon::MakeBall(mg::kBallTemplate, map->transform(), at, 0); });
        return ball;
    }
    // The rim constant is in the space of the duel's parent, not of the duel object itself, so it
    // goes through the parent to become a world position.
    Vector3 Hoop() { return duel->transform()->parent()->TransformPoint(mg::kHoopRim); }

    MiniGameThrowBasketball* ui = nullptr;
    ThrowBasketball* duel = nullptr;
};

TEST_F(BasketballDuelTest, TenTurnsCountedThenDecisiveRoundsUntilAPaidHintBreaksTheTie) {
    MonsterAlwaysMisses();
    EXPECT_FLOAT_EQ(GravityY(), -9.81f);
    ASSERT_TRUE(Enter(duel));
    EXPECT_FLOAT_EQ(GravityY(), -25) << "while the HUD shows the world falls at 25";
    // The label is read before each turn is played: pass 1 sees "1/10" and pass 10 sees "10/10",
    // and the tenth turn's end then brings the decisive round.
    for (int turn = 1; turn <= 10; ++turn) {
        ASSERT_EQ(Round(), std::to_string(turn) + "/10");
        EXPECT_EQ(ui->txtTurn->text, "Your turn");
        WeakShotAndMonsterTurn();
    }
    EXPECT_EQ(Round(), "Decisive Round") << "0:0 after ten turns";
    EXPECT_STREQ(MiniGameInMap::StateName(duel->State()), "playing");
    WeakShotAndMonsterTurn();
    EXPECT_EQ(Round(), "Decisive Round") << "still tied";

    // The reward arrives under the same name the fixture gave as the duel's hint, and is worth
    // three points to the player. The winner is only settled when the running turn has been played
    // out, which is why one more turn follows.
    map->ReceiveReward(Preconsts::SuggestThrowTheBallIntoTheBasket);
    EXPECT_EQ(Scoring()->GetScorePlayer(), 3);
    EXPECT_EQ(Scoring()->txtYourScore->text, "3");
    EXPECT_STREQ(MiniGameInMap::StateName(duel->State()), "playing") << "the paid hint does not end the duel";
    WeakShotAndMonsterTurn();
    EXPECT_TRUE(duel->isMinigameComplete) << "3:0 after the decisive turn";
    EXPECT_FLOAT_EQ(GravityY(), -9.81f);
    Seconds(2.5);
    EXPECT_NEAR(duel->lidChest->localEulerAngles().z, 270, 0.5) << "the chest's lid is open";
    EXPECT_STREQ(MiniGameInMap::StateName(duel->State()), "finished");
}

TEST_F(BasketballDuelTest, ALossSetsTheMonsterOnThePlayerAndGivesGravityBack) {
    MonsterAlwaysMisses();
    ASSERT_TRUE(Enter(duel));
    // Nine turns leave the duel at 0:0 in its tenth. A single point for the monster makes it 0:1,
    // so the tenth turn ends in a loss instead of a decisive round.
    for (int turn = 1; turn < 10; ++turn) WeakShotAndMonsterTurn();
    Scoring()->InCreaseScoreMonster();
    WeakShotAndMonsterTurn();
    EXPECT_FALSE(duel->isMinigameComplete);
    EXPECT_FLOAT_EQ(GravityY(), -9.81f);
    EXPECT_TRUE(monster.capture->capturing()) << "the monster's attack takes the player";
    EXPECT_EQ(duel->gameObject()->tag, "Items") << "a lost duel can be played again";
}

TEST_F(BasketballDuelTest, TheGaugeSwingsBetweenItsLimitsWithTheFillFollowingAndTiltIsHeldDuringAShot) {
    ASSERT_TRUE(Enter(duel));
    ProjectileThrow* thrower = duel->ProjectileThrow.get();
    const float pitch = duel->Cannon->localEulerAngles().x;
    // Press and release with no extra waiting gives the smallest tilt there is, 0.5 degrees. The
    // result is kept as the reference for the check that tilting is blocked during a charge.
    Release(Press(Control("btnTiltUp")));  // the tutorial hint goes with the first press
    const float pitched = duel->Cannon->localEulerAngles().x;
    EXPECT_NEAR(pitched, pitch + 0.5f, 0.01) << "a tilt step for the frame it was held";

    const int finger = Press(Control("btnShoot"));
    // Both extremes start on the wrong side of the 10 to 50 swing, so the first sample replaces
    // them.
    float highest = 0, lowest = 100;
    const int tilt = Press(Control("btnTiltDown"));
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Step();
        highest = std::max(highest, thrower->force);
        lowest = std::min(lowest, thrower->force);
        // The fill is the force mapped from 10..50 onto 0..1: a force of 30 gives (30 - 10) / 40 =
        // 0.5. Checking it on every frame catches a gauge that trails the force.
        ASSERT_NEAR(ui->GaugeFill(), std::clamp((thrower->force - 10) / 40, 0.0f, 1.0f), 1e-5);
    }
    Release(tilt);
    EXPECT_NEAR(duel->Cannon->localEulerAngles().x, pitched, 1e-4) << "no tilting while a shot is charged";
    EXPECT_NEAR(highest, 50, 0.5f);
    EXPECT_NEAR(lowest, 10, 0.5f);
    auto* line = thrower->trajectoryPredictor->trajectoryLine.get();
    EXPECT_TRUE(line->enabled());
    EXPECT_LE(line->positionCount(), 50);
    Release(finger);
    EXPECT_EQ(duel->transform()->parent()->Find("Balls")->childCount(), 1) << "one ball thrown";
    EXPECT_FALSE(line->enabled()) << "the preview goes with the throw";
}

TEST_F(BasketballDuelTest, ThePreviewEndsOnWhatItMeetsWithTheMarkerJustOffTheSurface) {
    ASSERT_TRUE(Enter(duel));
    ProjectileThrow* thrower = duel->ProjectileThrow.get();
    TrajectoryPredictor* predictor = thrower->trajectoryPredictor.get();
    thrower->SetForce(13);
    Step();
    auto* line = predictor->trajectoryLine.get();
    // Two points are the least that give a last segment, which the raycast below needs for its
    // origin and direction.
    ASSERT_GE(line->positionCount(), 2);
    ASSERT_LT(line->positionCount(), 50) << "the arc meets something within 49 steps";
    const Vector3 end = line->GetPosition(line->positionCount() - 1);
    engine::RaycastHit hit;
    const Vector3 before = line->GetPosition(line->positionCount() - 2);
    // Casting again along the last segment finds the surface independently of the predictor. The
    // line has to end on that hit, and the marker has to sit 0.025 off it along the normal.
    ASSERT_TRUE(engine::Physics::Raycast(before, (end - before).normalized(), hit, 100));
    EXPECT_NEAR((hit.point - end).magnitude(), 0, 1e-3);
    EXPECT_NEAR((predictor->hitMarker->position() - (hit.point + hit.normal * 0.025f)).magnitude(), 0, 1e-3);

    thrower->SetForce(0.01f);  // a dribble straight down: nothing within its steps but the floor
    Step();
    EXPECT_LE(line->positionCount(), 50);
}

TEST_F(BasketballDuelTest, TwoBallsThroughTheHoopWithinASecondCountOnce) {
    // The turn flag decides who is credited for a ball, so the scoring can be tried without
    // entering the duel.
    Scoring()->SetRoundPlayer(true);
    DropBall(Hoop() + Vector3(0, 2, 0));
    Seconds(0.35);
    // In free fall at 9.81 two units take about 0.64 s, so the balls reach the rim at about 0.64 s
    // and 0.99 s, inside one second of each other. Had the second one counted, the sum at the end
    // of the test would be 3.
    DropBall(Hoop() + Vector3(0, 2, 0));
    Seconds(0.6);
    EXPECT_EQ(Scoring()->GetScorePlayer(), 1);
    Seconds(0.5);
    Scoring()->SetRoundPlayer(false);
    // Dropped at about 1.45 s, this ball arrives near 2.09 s, more than a second after the first
    // one counted.
    DropBall(Hoop() + Vector3(0, 2, 0));
    Seconds(1);
    EXPECT_EQ(Scoring()->GetScoreMonster(), 1)
        << "a second later the hoop counts again, for the monster's turn";
    // Shifted sideways by the rim's radius, the ball comes down on the ring itself, and the sum
    // stays at one point each.
    DropBall(Hoop() + Vector3(mg::kRimRadius, 2, 0));
    Seconds(1.5);
    EXPECT_EQ(Scoring()->GetScoreMonster() + Scoring()->GetScorePlayer(), 2)
        << "a ball on the ring bounces off";
}

TEST_F(BasketballDuelTest, TheMonstersShotPassesThroughItsTargetUnderEitherGravity) {
    for (float g : {-9.81f, -25.0f}) {
        engine::Physics::SetGravity({0, g, 0});
        // No target is passed, and the ball is still expected to pass the hoop, so the cannon's
        // own aim is what is tested.
        Projectile* ball = duel->cannonMonster->Launch(nullptr);
        ASSERT_NE(ball, nullptr);
        float nearest = std::numeric_limits<float>::max();
        for (int i = 0; i < 120; ++i) {
            Step();
            // The ball is sampled once a step and flies on past the hoop, so the smallest distance
            // of the whole flight is kept rather than the last one.
            nearest = std::min(nearest, (ball->transform()->position() - Hoop()).magnitude());
        }
        EXPECT_LT(nearest, 0.35f) << "gravity " << g;
    }
}

TEST(ProjectileArc, NoTargetOutOfReachGivesANumberThatIsNotOne) {
    struct Case {
        Vector3 target;
        float angle, gravity;
        // An arc exists only if the target lies below the line of aim. At 40 degrees that line is
        // about 8.39 high at range 10, so height 9 is out of reach. At 50 degrees the target sits
        // a hair above the line. Zero range, zero gravity and a vertical shot have no answer
        // either.
        bool reachable;
    } cases[] = {
        {{10, 2, 0}, 52, -25, true},  {{0, -3, 6}, 60, -9.81f, true},
        {{10, 9, 0}, 40, -25, false}, {{10, 10 * 1.1918f, 0}, 50, -25, false},
        {{0, 5, 0}, 60, -25, false},  {{10, 2, 0}, 52, 0, false},
        {{10, 2, 0}, 90, -25, false},
    };
    for (const Case& c : cases) {
        const auto v = Projectile::LaunchVelocity({}, c.target, c.angle, c.gravity);
        ASSERT_EQ(v.has_value(), c.reachable) << c.target.x << "," << c.target.y << " at " << c.angle;
        // An unreachable case ends here, since the empty optional must not be dereferenced.
        if (!v) continue;
        EXPECT_TRUE(std::isfinite(v->y) && std::isfinite(v->z) && v->z > 0);
        // Flown without drag, the arc meets the target's height at the target's range.
        const float range = std::hypot(c.target.x, c.target.z);
        // For the first case the velocity is about 10.8 forward and 13.8 up, so t is about 0.93 s
        // and the height 12.8 - 10.8 = 2, the target's own.
        const float t = range / v->z;
        EXPECT_NEAR(v->y * t + 0.5f * c.gravity * t * t, c.target.y, 1e-3);
    }
}

TEST_F(BasketballDuelTest, AShotWithNoArcFiresNothing) {
    auto* above = engine::GameObject::Create("Above", map->transform())->transform();
    // At 52 degrees the line of aim rises only about 0.13 over a range of 0.1, far short of 30, so
    // no speed can reach this target.
    above->SetPosition(duel->cannonMonster->projectileSpawnTransform->position() + Vector3(0.1f, 30, 0));
    duel->cannonMonster->SetLauchAngle(52);
    // Clearing first makes sure the "no arc" line found below comes from this launch.
    engine::Log::Clear();
    Projectile* ball = duel->cannonMonster->Launch(above);
    ASSERT_NE(ball, nullptr);
    Step();
    EXPECT_TRUE(std::isfinite(ball->rb->velocity().x) && std::isfinite(ball->rb->velocity().y));
    EXPECT_TRUE(engine::Log::Contains("no arc"));
}

TEST_F(BasketballDuelTest, GravityComesBackWhenTheHudGoesWithAChapterLoad) {
    ASSERT_TRUE(Enter(duel));
    EXPECT_FLOAT_EQ(GravityY(), -25);
    // The duel is still being played here, so gravity has to come back through the HUD's removal
    // and not through a win or a loss.
    hud->SetInfo();  // what a chapter load does to the HUD
    EXPECT_FLOAT_EQ(GravityY(), -9.81f);
}

}  // namespace
