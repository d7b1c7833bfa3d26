/*
 * Checks the rules of a paper-throwing duel. The first tests call its static helpers with plain
 * numbers; the rest use a fixture that builds a duel, its hidden HUD and two paper tiles. Showing
 * the HUD starts a session: it resets score and rounds and strengthens gravity. Tests then add
 * points by hand and call CheckRound, which uses up a round, ties into deciding rounds or ends the
 * duel. Throws are checked as ballistics from the velocity the duel leaves behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/MiniGameFixture.h"
#include "game/minigames/SmashPaper/MinigameSmashPaper.h"
#include "game/minigames/SmashPaper/PaperSquid.h"
#include "game/minigames/SmashPaper/SmashPaper.h"

namespace {
using engine::Vector3;
using Hud = MinigameSmashPaper;

// Strength climbs 1, 3, 9 from left to right twice, once below zero and again from zero up. The
// halves are not mirror images: -0.1 gives 9 but 0 already gives 1. A boundary such as -172, 140
// or 240 belongs to the band on its left, and anything beyond 300 either way gives 0.
TEST(PaperDuelRules, StrengthBandsAtTheirBoundaries) {
    struct Case {
        float x;
        int band;
    } cases[] = {{-300, 1}, {-172, 1},   {-171.9f, 3}, {-71.5f, 3}, {-71.4f, 9}, {-0.1f, 9},  {0, 1},
                 {140, 1},  {140.1f, 3}, {240, 3},     {240.1f, 9}, {300, 9},    {300.1f, 0}, {-300.1f, 0}};
    for (const Case& c : cases) EXPECT_EQ(Hud::StrengthBand(c.x), c.band) << c.x;
}

// A half turn reported as -180 must count the same as 180, so the sign of the angle may not decide
// the result.
TEST(PaperDuelRules, ATileCountsAsFlippedOnlyStrictlyBetween150And200) {
    struct Case {
        float z;
        bool flipped;
    } cases[] = {{150, false},   {150.5f, true}, {180, true}, {-180, true},
                 {199.5f, true}, {200, false},   {0, false}};
    for (const Case& c : cases) EXPECT_EQ(SmashPaper::Flipped(c.z), c.flipped) << c.z;
}

// The first argument is the rounds still left, which counts down, so the label shows max - left +
// 1: with 3 of 3 left that is 1, with 1 left it is 3.
TEST(PaperDuelRules, TheRoundLabelCountsUpFromOne) {
    EXPECT_EQ(Hud::RoundLabel(3, 3), "1/3");
    EXPECT_EQ(Hud::RoundLabel(2, 3), "2/3");
    EXPECT_EQ(Hud::RoundLabel(1, 3), "3/3");
}

// The duel on the test map with its HUD (hidden, in the gameplay HUD) and the two tiles.
class PaperDuelTest : public MiniGameTest {
  protected:
    PaperDuelTest() {
        RT().Build([&] {
            engine::GameObject* go = engine::GameObject::Create("Duel", map->transform());
            go->AddComponent<engine::BoxCollider>();
            duel = go->AddComponent<SmashPaper>();
            duel->idMiniGame = 7;
            duel->paper = Tile("Paper", {0, 1, 0}, false);
            duel->poundingPaper = Tile("Target", {0, 0.1f, 3}, true);
            engine::GameObject* h = engine::GameObject::Create("Hud", hud->transform());
            // The HUD object is switched off before its component goes on, so each test starts
            // with it hidden and the first Show(true) is a real change.
            h->SetActive(false);
            ui = h->AddComponent<Hud>();
            // No pointer joins the HUD to the duel here. The equal ids and the duel's entry in
            // lstMiniGameInMap are the links this fixture sets up.
            ui->idMiniGame = 7;
            ui->roundMax = 3;
            engine::GameObject* b = engine::GameObject::Create("Throw", h->transform());
            ui->btnSmashPaper = b->AddComponent<engine::Button>();
            engine::GameObject* d = engine::GameObject::Create("Deciding", h->transform());
            ui->objTxtDecisiveTurningPoint = d;
        });
        map->lstMiniGameInMap.push_back(duel);
        Step();
    }
    PaperSquid* Tile(const char* name, Vector3 at, bool target) {
        engine::GameObject* go = engine::GameObject::Create(name, map->transform());
        go->tag = Preconsts::TagPaperSquid;
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        // Kinematic bodies ignore gravity, so the tiles stay where they were put until a test
        // frees one.
        go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* tile = go->AddComponent<PaperSquid>();
        // On a tile this is a flag for being the target, while the duel's member of the same name
        // points to the target tile.
        tile->poundingPaper = target;
        return tile;
    }
    // The frame after the switch lets whatever the change sets off finish before a test looks at
    // it.
    void Show(bool state) {
        ui->gameObject()->SetActive(state);
        Step();
    }
    // Looks at the latest hint alone, so a test has to clear the list first or an older hint could
    // answer for it.
    bool KeyHintOn() {
        return !hints.empty() && hints.back() == std::pair<std::string, bool>{
                                                     Preconsts::SuggestFindTheKeyThatMatchesTheDoor, true};
    }

    SmashPaper* duel = nullptr;
    Hud* ui = nullptr;
};

TEST_F(PaperDuelTest, EachBandDrawsItsTwoStrengths) {
    // These fall in bands 1, 3 and 9, so the draws must give exactly {1, 2}, {3, 4} and {9, 10}.
    // Two hundred draws make it practically impossible for an evenly drawn value to be missed.
    for (float x : {-200.0f, -100.0f, -10.0f}) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(Hud::DrawStrength(x));
        const int band = Hud::StrengthBand(x);
        EXPECT_EQ(drawn, (std::set<int>{band, band + 1})) << x;
    }
}

// Gravity is global to the physics engine, so hiding the HUD has to put the normal value back for
// everything else.
TEST_F(PaperDuelTest, GravityIsStrongerWhileTheHudShows) {
    Show(true);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -25);
    Show(false);
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -9.81f);
}

TEST_F(PaperDuelTest, ATiedDuelPlaysDecidingRoundsUntilOneSideLeads) {
    // Set before the showing, which is when the round count is taken from roundMax.
    ui->roundMax = 1;
    Show(true);
    ui->IncreaseScorePlayer();
    ui->IncreaseScoreTamsil();
    ui->CheckRound();
    EXPECT_TRUE(ui->Deciding());
    EXPECT_TRUE(ui->btnSmashPaper->interactable()) << "the player throws again";
    // Nobody scored since the last check, so it is still 1 to 1 and another deciding round
    // follows.
    ui->CheckRound();
    EXPECT_TRUE(ui->Deciding());
    EXPECT_FALSE(duel->isMinigameComplete);
    ui->IncreaseScorePlayer();
    ui->CheckRound();
    EXPECT_TRUE(duel->isMinigameComplete);
}

TEST_F(PaperDuelTest, NoRegularRoundsGoStraightToTheComparison) {
    for (int roundMax : {0, -2}) {
        ui->roundMax = roundMax;
        Show(true);
        ui->IncreaseScoreTamsil();
        // Cleared so that KeyHintOn can only see a hint raised by the CheckRound below.
        hints.clear();
        ui->CheckRound();
        EXPECT_FALSE(ui->Deciding()) << roundMax;
        EXPECT_FALSE(duel->isMinigameComplete) << roundMax;
        EXPECT_TRUE(KeyHintOn()) << "the loss's base step ran, " << roundMax;
        Show(false);
    }
}

// The reward reaches the HUD through minigameInMap, which the test sets by hand. CheckRound then
// takes the rounds left from 3 to 2, so the second showing has both a score and a round count to
// reset.
TEST_F(PaperDuelTest, ThePaidHintAddsThreeAndTheNextShowingStartsAtZero) {
    duel->ReceiveReward();  // never entered: no HUD to add to
    duel->minigameInMap = ui;
    Show(true);
    duel->ReceiveReward();
    EXPECT_EQ(ui->scorePlayer, 3);
    ui->CheckRound();
    EXPECT_EQ(ui->roundCurrent, 2);
    Show(false);
    Show(true);
    EXPECT_EQ(ui->scorePlayer, 0);
    EXPECT_EQ(ui->roundCurrent, 3);
}

// The listed times fit 4 / strength with a ceiling of 0.5 s. At strength 10 the flight lasts 0.4 s
// and gravity of -25 pulls the paper down 2 units; it starts 0.9 above the target, so it needs
// 2.75 upwards, and 2.65 / 0.4 = 6.625 along z to land 0.35 short.
TEST_F(PaperDuelTest, AThrowLandsShortWhenStrongAndBeyondOtherwiseInItsFlightTime) {
    Show(true);
    struct Case {
        float strength;
        float dz;
        float time;
    } cases[] = {{9, -0.35f, 4.0f / 9}, {10, -0.35f, 0.4f}, {3, 0.5f, 0.5f}, {1, 0.5f, 0.5f}};
    // No frame runs inside the loop, so physics moves neither tile and these positions hold for
    // each case.
    const Vector3 q = duel->paper->transform()->position();
    const Vector3 p = duel->poundingPaper->transform()->position();
    for (const Case& c : cases) {
        duel->PlayerSmashPaper(c.strength);
        const Vector3 v = duel->veloc;
        const float g = engine::Physics::gravity().y;
        const Vector3 at = q + v * c.time + Vector3(0, 0.5f * g * c.time * c.time, 0);
        EXPECT_NEAR((at - Vector3(p.x, p.y, p.z + c.dz)).magnitude(), 0, 1e-3) << c.strength;
        EXPECT_FLOAT_EQ(duel->poundingPaper->forcePaper, c.strength);
        EXPECT_FALSE(duel->poundingPaper->canCollider);
    }
}

TEST_F(PaperDuelTest, AThrowKicksTheTargetOnlyOnce) {
    PaperSquid* target = duel->poundingPaper.get();
    // A kinematic body would not react to the kick, and gravity would change the velocity before
    // it is read.
    target->rb->isKinematic = false;
    target->rb->useGravity = false;
    Seconds(0.1);
    target->SetForceBouncePaper(6);
    engine::Collision hit;
    hit.gameObject = duel->paper->gameObject();
    target->OnCollisionEnter(hit);
    target->OnCollisionEnter(hit);
    Seconds(0.1);
    // An impulse of 6 gives a speed of 6 / mass; if the second contact kicked as well, it would be
    // twice that.
    EXPECT_NEAR(target->rb->velocity().y, 6 / target->rb->mass, 0.05);
}

}  // namespace
