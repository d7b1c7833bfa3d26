/*
 * Plays the balance duel against a monster turn by turn and checks the tilt, the pans, the offered
 * cubes and how a game ends. A test places a balance with a chosen row of weights, enters it, and
 * moves by tapping a cube and then a pan; fixed waits let the drop land and the beam roll before
 * the monster answers. One unit of weight tilts the beam one degree, negative towards pan 0 and
 * positive towards pan 1. At ten degrees a balloon pops and the game ends against whoever made the
 * drop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/DuelFixture.h"
#include "game/minigames/WeightBalance/Balloon.h"
#include "game/minigames/WeightBalance/CubeWeight.h"
#include "game/minigames/WeightBalance/MinigameWeightBalance.h"
#include "game/minigames/WeightBalance/Weight.h"
#include "game/minigames/WeightBalance/WeightBalance.h"

namespace {
using engine::Vector3;
namespace mg = content::minigames;
using Stage = CubeWeight::StageCubeWeight;
// Indices into the cube weights (1, 2, 3, 4, 5, 6, 7, 11).
constexpr int kOne = 0, kTwo = 1, kFive = 4, kSeven = 6, kEleven = 7;

class WeightBalanceTest : public DuelTest {
  protected:
    WeightBalanceTest() { AddHud<MinigameWeightBalance>(mg::BuildWeightBalanceHud); }
    // Call this before the helpers that look at cubes, pans or the beam, as they read the pointer
    // set here. With withMonster false the balance gets no monster to attack after a loss.
    WeightBalance* Place(std::vector<int> row, bool withMonster = true) {
        RT().Build([&] {
            balance = mg::PlaceWeightBalance(map->transform(), {.position = {0, 0, 4},
                                                                .monster = withMonster ? monster.ai : nullptr,
                                                                .row = std::move(row)});
        });
        Step();
        return balance;
    }
    // Indices refer to the row now on offer, so after a refill the same index names a different
    // cube. at() throws past the end, which also stops the searches below if no cube is unused.
    CubeWeight* Offered(size_t i) { return balance->lstCubeWeightRelease.at(i).get(); }
    Weight* Pan(size_t i) { return balance->lstweightRelease.at(i).get(); }
    void TapCube(size_t i) { TapWorld(Offered(i)->transform()->position()); }
    // The pan's near rim, clear of the cubes on it.
    void TapPan(size_t i) { TapWorld(Pan(i)->transform()->position() + Vector3(0, 0, -1.15f)); }
    // The player's move, and the landing and the beam's roll after it.
    void PlayerDrops(size_t cube, size_t pan) {
        TapCube(cube);
        Seconds(0.3);
        TapPan(pan);
        Seconds(0.7);
    }
    // The monster's wait, lift, drop, landing and roll.
    void MonsterMoves() { Seconds(1.0 + 0.25 + 0.25 + 0.25 + 0.2); }
    float BeamY() { return balance->balance->localPosition().y; }

    WeightBalance* balance = nullptr;
};

TEST_F(WeightBalanceTest, DropsRollTheBeamByTheirWeightAndTheMonsterFeedsTheLighterPan) {
    Place({kTwo, kOne, kOne, kOne, kOne, kOne, kOne, kOne});
    ASSERT_TRUE(Enter(balance));
    ASSERT_EQ(balance->lstCubeWeightRelease.size(), 8u);
    TapCube(1);
    Seconds(0.3);
    TapCube(0);  // the first one goes back before the second is lifted
    Seconds(0.3);
    EXPECT_EQ(Offered(1)->stageCubeWeight, Stage::UNUSED);
    EXPECT_EQ(Offered(0)->stageCubeWeight, Stage::USING);
    TapPan(0);
    EXPECT_TRUE(balance->GetTurnMonster()) << "the turn passes at the drop";
    Seconds(0.7);
    EXPECT_NEAR(balance->Tilt(), -2, 0.05) << "two degrees towards pan 0";
    EXPECT_EQ(Pan(0)->weightCurrent, 2);
    EXPECT_EQ(Pan(0)->textWeight->text, "2");
    EXPECT_FLOAT_EQ(BeamY(), WeightBalance::kBeamHeight) << "the player's drop never lowers the beam";
    TapCube(2);
    EXPECT_EQ(Offered(2)->stageCubeWeight, Stage::UNUSED) << "no lifting in the monster's turn";

    // With 2 against 0, pan 1 is the lighter, so the monster's 1 goes there and the tilt moves
    // from -2 to -1. The monster's drop also lowers the beam by 0.002, and heightBalance counts
    // it.
    MonsterMoves();
    EXPECT_FALSE(balance->GetTurnMonster());
    EXPECT_EQ(Pan(1)->weightCurrent, 1) << "the monster's cube goes on the lighter pan";
    EXPECT_NEAR(balance->Tilt(), -1, 0.05);
    EXPECT_NEAR(BeamY(), WeightBalance::kBeamHeight - 0.002f, 1e-5);
    EXPECT_EQ(balance->heightBalance, 1);
}

TEST_F(WeightBalanceTest, TheEighthLandingOffersAFreshRowAndTheOldCubesStay) {
    Place(std::vector<int>(8, kOne));
    ASSERT_TRUE(Enter(balance));
    std::vector<CubeWeight*> first;
    // The first row is remembered by pointer to tell a refill from reuse. Its cubes live on, on
    // their pans, so a fresh cube cannot share an address with one.
    for (const auto& cube : balance->lstCubeWeightRelease) first.push_back(cube.get());
    // Four rounds of two drops make the eight landings that use up the row. The monster takes
    // cubes too, so the player's next one is searched for each round.
    for (int round = 0; round < 4; ++round) {
        size_t free = 0;
        while (Offered(free)->stageCubeWeight != Stage::UNUSED) ++free;
        PlayerDrops(free, 0);
        MonsterMoves();
    }
    EXPECT_EQ(balance->turnReleaseCubeWeight, 0);
    ASSERT_EQ(balance->lstCubeWeightRelease.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NE(Offered(i), first[i]) << "a fresh cube at place " << i;
        EXPECT_EQ(Offered(i)->stageCubeWeight, Stage::UNUSED);
    }
    EXPECT_EQ(balance->lstCubeWeightOnTheScale.size(), 8u);
    for (CubeWeight* old : first) EXPECT_TRUE(old->gameObject()->activeInHierarchy()) << "left on its pan";
    EXPECT_EQ(Pan(0)->weightCurrent + Pan(1)->weightCurrent, 8);
    // Every cube here weighs 1, so a pan's weight is also its number of cubes. The index wraps
    // after four: with four cubes on a pan it is back at 0.
    for (size_t p = 0; p < 2; ++p) EXPECT_EQ(Pan(p)->numberTargetWeight, Pan(p)->weightCurrent % 4);
    EXPECT_EQ(balance->heightBalance, 4);
}

// The beam rolls five to seven degrees one way and back at each drop, two rows long, so every
// slot of both pans holds a cube on a cube: the pans hang level and keep every cube in its tray.
TEST_F(WeightBalanceTest, TheCubesStayOnTheirLevelPansThroughTwoRowsOfRolls) {
    // The seven stands first so that the player takes it at the start of each row. The tilt then
    // swings between -7 and -2 in the first row and between -9 and -4 in the second, one degree
    // short of a pop. Heavier player cubes would end the game early.
    Place({kSeven, kFive, kFive, kFive, kFive, kFive, kFive, kFive});
    ASSERT_TRUE(Enter(balance));
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        size_t free = 0;
        while (Offered(free)->stageCubeWeight != Stage::UNUSED) ++free;
        PlayerDrops(free, 0);
        MonsterMoves();
        ASSERT_FALSE(balance->GetEndMiniGame());
        for (size_t p = 0; p < 2; ++p)
            EXPECT_NEAR(Vector3::Dot(Pan(p)->transform()->up(), Vector3::up()), 1, 1e-4) << "pan " << p;
        for (const auto& go : balance->lstCubeWeightOnTheScale) {
            ASSERT_TRUE(go->activeSelf()) << go->name << " was put away";
            // A cube hangs two levels below its pan. Measuring in the pan's own space takes the
            // beam's motion out, so the limits are plain offsets from the pan's origin.
            engine::Transform* pan = go->transform()->parent()->parent();
            const Vector3 on = pan->InverseTransformPoint(go->transform()->position());
            EXPECT_LT(std::abs(on.x), 1.3f) << go->name << " on " << pan->gameObject()->name;
            EXPECT_LT(std::abs(on.z), 1.3f) << go->name << " on " << pan->gameObject()->name;
            EXPECT_GT(on.y, 0) << go->name << " on " << pan->gameObject()->name;
        }
    }
    EXPECT_EQ(balance->lstCubeWeightOnTheScale.size(), 16u);
    EXPECT_EQ(Pan(0)->weightCurrent, 7 + 5 * 3 + 7 + 5 * 3);
    EXPECT_EQ(Pan(1)->weightCurrent, 5 * 8);
}

TEST_F(WeightBalanceTest, ACubeOffItsPanIsPutAwayWithItsWeightStillCounted) {
    Place(std::vector<int>(8, kTwo));
    ASSERT_TRUE(Enter(balance));
    TapCube(0);
    Seconds(0.3);
    TapPan(0);
    Seconds(0.3);  // landed, not yet at rest
    CubeWeight* cube = Offered(0);
    ASSERT_TRUE(cube->gameObject()->activeSelf());
    ASSERT_FALSE(cube->GetComponent<engine::Rigidbody>()->isKinematic);
    engine::Log::Clear();
    // Over the rim and down towards the table.
    cube->transform()->SetPosition(Pan(0)->transform()->position() + Vector3(2, -1.5f, 0));
    Step();
    EXPECT_FALSE(cube->gameObject()->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("CubeWeight 2 fell off its pan; it is put away"));
    // Together with the 0.3 s above this makes the 0.7 s that PlayerDrops waits, so the monster's
    // move is timed as usual. The cube is out of play, yet its 2 still holds the tilt at -2.
    Seconds(0.4);
    EXPECT_EQ(Pan(0)->weightCurrent, 2);
    EXPECT_NEAR(balance->Tilt(), -2, 0.05);
    MonsterMoves();
    EXPECT_EQ(Pan(1)->weightCurrent, 2) << "the duel goes on";
}

TEST_F(WeightBalanceTest, ATieSendsTheMonstersCubeToPanOne) {
    Place(std::vector<int>(8, kTwo));
    ASSERT_TRUE(Enter(balance));
    // The monster gets the opening move while both pans hold 0, the simplest tie. The turn is
    // passed first, then the pick is started.
    balance->TurnMonster();
    balance->MonsterPickCubeWeightOn();
    MonsterMoves();
    EXPECT_EQ(Pan(1)->weightCurrent, 2);
    EXPECT_EQ(Pan(0)->weightCurrent, 0);
    EXPECT_NEAR(balance->Tilt(), 2, 0.05);
}

TEST_F(WeightBalanceTest, APopOnThePlayersDropLosesAndTheMonsterAttacksHalfASecondLater) {
    Place({kEleven, kOne});
    ASSERT_TRUE(Enter(balance));
    PlayerDrops(0, 1);
    EXPECT_TRUE(balance->GetEndMiniGame());
    EXPECT_TRUE(balance->lstBallon[1]->Popped()) << "pan 1's end went down onto its nail";
    EXPECT_FALSE(balance->lstBallon[0]->Popped());
    EXPECT_FALSE(balance->isMinigameComplete);
    EXPECT_FALSE(monster.capture->capturing());
    Seconds(0.6);
    EXPECT_TRUE(monster.capture->capturing());
    EXPECT_FALSE(balance->raycastCubeWeight->activeSelf());
}

TEST_F(WeightBalanceTest, APopOnTheMonstersDropWinsWithTheChestAndTwoLinesAndASecondPopIsIgnored) {
    // Once the player has put the 1 on pan 0, only the eleven is left for the monster, and it goes
    // to the lighter pan 1: -1 + 11 = 10, just enough for a pop.
    Place({kOne, kEleven});
    ASSERT_TRUE(Enter(balance));
    PlayerDrops(0, 0);
    EXPECT_FALSE(balance->GetEndMiniGame()) << "one degree is far from the nail";
    MonsterMoves();
    ASSERT_TRUE(balance->isMinigameComplete) << "the monster's eleven tipped the beam to ten degrees";
    auto* speech = UIManager::Panel<PanelTextSpeech>();
    EXPECT_EQ(speech->listSpeech, (std::vector<std::string>{Preconsts::Speech32Why, Preconsts::Speech33Get}));
    // The call adds to the tilt: 10 - 25 = -15 would bring pan 0's balloon onto its nail if the
    // game were still on.
    balance->SetRotateBalance(-25);
    Seconds(0.5);
    EXPECT_FALSE(balance->lstBallon[0]->Popped()) << "the game has ended: the other balloon is not popped";
    Seconds(2);
    EXPECT_NEAR(balance->lidChest->localEulerAngles().z, 270, 0.5);
    EXPECT_STREQ(MiniGameInMap::StateName(balance->State()), "finished");
}

TEST_F(WeightBalanceTest, NineDegreesNeverPopAndTenAlwaysDoEvenWithTheBeamLowered) {
    Place(std::vector<int>(8, kOne));
    for (float lowered : {0.0f, 16 * WeightBalance::kMonsterLower}) {
        // The reset comes first because the second pass starts from the popped state the first one
        // left, and the 9 must be added to a level beam. The second height is the one sixteen
        // monster drops would give.
        balance->ResetMiniGame();
        balance->balance->SetLocalPosition({0, WeightBalance::kBeamHeight + lowered, 0});
        balance->SetRotateBalance(9);
        Seconds(0.3);
        EXPECT_FALSE(balance->GetEndMiniGame()) << "nine degrees, lowered by " << lowered;
        balance->SetRotateBalance(1);
        Seconds(0.3);
        EXPECT_TRUE(balance->GetEndMiniGame()) << "ten degrees, lowered by " << lowered;
    }
}

TEST_F(WeightBalanceTest, ARowTooShortForTheMonsterIsRefilledAtOnce) {
    Place({kOne});
    ASSERT_TRUE(Enter(balance));
    // The player takes the only cube, so the row is refilled for the monster, which uses up that
    // one too; a further refill leaves the player a cube.
    PlayerDrops(0, 0);
    MonsterMoves();
    EXPECT_FALSE(balance->GetTurnMonster()) << "the monster found a cube in a fresh row";
    EXPECT_EQ(Pan(1)->weightCurrent, 1);
    ASSERT_EQ(balance->lstCubeWeightRelease.size(), 1u);
    EXPECT_EQ(Offered(0)->stageCubeWeight, Stage::UNUSED) << "and the player has one to lift";
}

TEST_F(WeightBalanceTest, ALostBalanceStartsOverWhenEnabledAgainOrEnteredAgain) {
    Place({kEleven, kOne}, false);  // no monster: the player is left standing by the lost balance
    ASSERT_TRUE(Enter(balance));
    PlayerDrops(0, 1);
    ASSERT_TRUE(balance->GetEndMiniGame());
    Seconds(1.2);
    ASSERT_TRUE(Enter(balance)) << "lost, it can be entered again";
    EXPECT_FALSE(balance->GetEndMiniGame());
    EXPECT_FALSE(balance->lstBallon[1]->Popped());
    EXPECT_NEAR(balance->Tilt(), 0, 1e-3);
    TapCube(1);
    Seconds(0.3);
    EXPECT_EQ(Offered(1)->stageCubeWeight, Stage::USING) << "and played";

    // Enabling the balance again leaves no row on offer, unlike entering it, which lays one out.
    balance->gameObject()->SetActive(false);
    balance->gameObject()->SetActive(true);
    EXPECT_TRUE(balance->lstCubeWeightRelease.empty());
    EXPECT_EQ(balance->gameObject()->tag, "Items");
    EXPECT_FLOAT_EQ(BeamY(), WeightBalance::kBeamHeight);
}

}  // namespace
