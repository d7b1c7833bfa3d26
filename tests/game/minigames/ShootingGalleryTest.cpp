/*
 * Plays a shooting gallery the way its HUD does: aim the gun, fire, and let the bullet find a
 * target. Stars add 5 points towards 100 and a bomb throws the player out, losing the score. The
 * fixture puts the gallery and a hidden chase on the map, and its helpers wait for a target to
 * stand up before shooting. Most waits are bounded loops of frames, because the order of the
 * targets is shuffled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/DuelFixture.h"
#include "game/minigames/ShootCannonFodder/CannonFodder.h"
#include "game/minigames/ShootCannonFodder/Gun.h"
#include "game/minigames/ShootCannonFodder/MinigameShootCannonFodder.h"
#include "game/minigames/ShootCannonFodder/ShootCannonFodder.h"

namespace {
using engine::Vector3;
namespace mg = content::minigames;
using Type = CannonFodder::TypeCannonFodder;

class ShootingGalleryTest : public DuelTest {
  protected:
    ShootingGalleryTest() {
        ui = AddHud<MinigameShootCannonFodder>(mg::BuildShootCannonFodderHud);
        RT().Build([&] {
            chase = engine::GameObject::Create("Chase", map->transform());
            // Hidden at the start, so that a test can see the win switch it on.
            chase->SetActive(false);
            gallery = mg::PlaceShootCannonFodder(
                map->transform(),
                {.position = {0, 0, 2},
                 .monsterChase = chase,
                 .hint = {.name = Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs, .reward = false}});
        });
        Step();
    }
    // A target standing up and not yet hit, of `type`; its post, or -1.
    int Up(Type type) {
        const auto& list =
            type == Type::CannonFodderStar ? gallery->lstCannonFodderStar : gallery->lstCannonFodderBomb;
        for (int i = 0; i < 3; ++i) {
            CannonFodder* t = list[static_cast<size_t>(i)].get();
            // A target still swinging up or down, or already hit, does not count. Upright means a
            // tilt of less than one degree.
            const bool raised = t->gameObject()->activeSelf() && !t->areColliding &&
                                std::abs(t->transform()->localEulerAngles().x) < 1;
            if (raised) return i;
        }
        return -1;
    }
    // Swings onto post `i` (through the gallery's aim, as the HUD sends it) and fires.
    void ShootAt(int i) {
        const Vector3 muzzle = gallery->gun->gun->position();
        // The posts' coordinates are relative to the gallery's parent, so they are turned into
        // world space before being compared with the muzzle.
        const Vector3 target =
            gallery->transform()->parent()->TransformPoint({mg::kPostX[i], 0, mg::kRangeZ});
        // With x first, atan2 gives 0 straight ahead along z and positive angles to the right: a
        // target 1 to the side and 1 ahead needs 45 degrees.
        gallery->MoveGun(std::atan2(target.x - muzzle.x, target.z - muzzle.z) * engine::Mathf::Rad2Deg);
        Seconds(0.1);
        gallery->ShootGun();
        // Gives the bullet time to arrive, and also outlasts the fifth of a second during which
        // another shot is ignored.
        Seconds(0.25);
    }
    // Shoots stars as they come until the score reaches `score`; false if it took too long.
    bool StarsUpTo(int score) {
        // The limit counts passes, not frames: a pass that shoots runs about a third of a second,
        // one that waits runs a single frame.
        for (int frame = 0; frame < 120 * 60 && gallery->numScore < score; ++frame) {
            const int star = Up(Type::CannonFodderStar);
            if (star >= 0)
                ShootAt(star);
            else
                Step();
        }
        // Tests for equality, so a score that jumped past the goal fails too.
        return gallery->numScore == score;
    }
    bool WaitFor(Type type) {
        // Checks before stepping, so it returns on the very frame the target is found standing and
        // the caller can still look up its post.
        for (int frame = 0; frame < 60 * 60; ++frame, Step())
            if (Up(type) >= 0) return true;
        return false;
    }

    MinigameShootCannonFodder* ui = nullptr;
    ShootCannonFodder* gallery = nullptr;
    engine::GameObject* chase = nullptr;
};

// Each solid pattern gets a tenth of the deck, rounded down, and 1Star2Bomb takes what the others
// leave: 11 cards give 1, 1, 4 and 5. With 5 cards there is no solid pattern at all.
TEST(GalleryDeck, ThePatternsOfADeckBeforeItIsShuffled) {
    struct Case {
        int n, star3, bomb3, star2, bomb2;
    } cases[] = {{10, 1, 1, 4, 4}, {20, 2, 2, 8, 8}, {5, 0, 0, 2, 3}, {11, 1, 1, 4, 5}};
    for (const Case& c : cases) {
        std::map<std::string, int> counts;
        for (const auto& p : ShootCannonFodder::Deck(c.n)) ++counts[p];
        EXPECT_EQ(counts["3Star"], c.star3) << c.n;
        EXPECT_EQ(counts["3Bomb"], c.bomb3) << c.n;
        EXPECT_EQ(counts["2Star1Bomb"], c.star2) << c.n;
        EXPECT_EQ(counts["1Star2Bomb"], c.bomb2) << c.n;
    }
}

TEST_F(ShootingGalleryTest, OnePassDealsEachSolidPatternOnceAndEachMixedOneFourTimes) {
    ASSERT_TRUE(Enter(gallery));
    EXPECT_EQ(gallery->txtNumScore->text, "0/100");
    std::map<std::string, int> dealt;
    std::string last;
    // The count reaching 2 means that the second pass has already dealt its first pattern, which
    // is taken off again below.
    for (int frame = 0; frame < 60 * 60 && gallery->DeckPasses() < 2; ++frame) {
        Step();
        const std::string& up = gallery->PatternUp();
        if (!up.empty() && up != last) ++dealt[up];
        // Also stored when nothing is up, so the gap between showings lets the same pattern count
        // twice when it is dealt twice in a row.
        last = up;
    }
    ASSERT_EQ(gallery->DeckPasses(), 2);
    --dealt[last];  // the second pass's first
    EXPECT_EQ(dealt["3Star"], 1);
    EXPECT_EQ(dealt["3Bomb"], 1);
    EXPECT_EQ(dealt["2Star1Bomb"], 4);
    EXPECT_EQ(dealt["1Star2Bomb"], 4);
}

TEST_F(ShootingGalleryTest, ABombAtNinetyFiveThrowsThePlayerOutAndTwentyStarsLaterWin) {
    ASSERT_TRUE(Enter(gallery));
    // Nineteen stars at 5 points each, one short of the win.
    ASSERT_TRUE(StarsUpTo(95));
    EXPECT_EQ(gallery->txtNumScore->text, "95/100");
    ASSERT_TRUE(WaitFor(Type::CannonFodderBomb));
    ShootAt(Up(Type::CannonFodderBomb));
    EXPECT_FALSE(ui->gameObject()->activeSelf()) << "the HUD goes at once";
    EXPECT_FALSE(gallery->gun->laserGun->activeSelf());
    EXPECT_STREQ(MiniGameInMap::StateName(gallery->State()), "playing") << "shaken for 2.5 s first";
    // ShootAt already ran a little past the hit, so this wait carries the game beyond the 2.5 s
    // and into leaving.
    Seconds(2.5);
    EXPECT_STREQ(MiniGameInMap::StateName(gallery->State()), "leaving");
    Seconds(0.6);
    EXPECT_STREQ(MiniGameInMap::StateName(gallery->State()), "available");

    ASSERT_TRUE(Enter(gallery));
    EXPECT_EQ(gallery->numScore, 0);
    EXPECT_EQ(gallery->txtNumScore->text, "0/100");
    ASSERT_TRUE(StarsUpTo(100)) << "twenty stars";
    EXPECT_TRUE(gallery->isMinigameComplete);
    EXPECT_TRUE(chase->activeSelf()) << "the chase is let loose";
    EXPECT_TRUE(gallery->camLookKey->GetComponent<engine::VirtualCamera>()->IsLive());
    EXPECT_EQ(gallery->gameObject()->tag, "Untagged");
    Seconds(2.2);
    // A quarter turn in the negative direction, read as an angle from 0 to 360.
    EXPECT_NEAR(gallery->safeDoor->localEulerAngles().y, 270, 0.5) << "the safe is open";
    Seconds(1);
    EXPECT_STREQ(MiniGameInMap::StateName(gallery->State()), "finished");
}

TEST_F(ShootingGalleryTest, AShotWithinAFifthOfASecondDoesNothingAndAStarCountsOncePerShowing) {
    ASSERT_TRUE(Enter(gallery));
    ASSERT_TRUE(WaitFor(Type::CannonFodderStar));
    const int star = Up(Type::CannonFodderStar);
    ShootAt(star);
    EXPECT_EQ(gallery->numScore, 5) << "the bullet stays inside the star for several steps";
    // Accepted, because ShootAt waited 0.25 s after its own shot.
    gallery->ShootGun();
    Seconds(0.05);
    const float flown = gallery->gun->bullet->transform()->position().z;
    gallery->ShootGun();
    Step();
    // A restarted bullet would be back near the muzzle, with a smaller z than before.
    EXPECT_GT(gallery->gun->bullet->transform()->position().z, flown) << "the second shot did not restart it";
    Seconds(0.3);
    EXPECT_FALSE(gallery->gun->bullet->activeSelf());
    EXPECT_FALSE(gallery->gun->ShotInProgress());
}

// OnChangedScore adds to the score: 35 and the hint's 30 make 65, which is no win; 5 more make 70,
// and the next hint reaches exactly 100. The reward goes through the map, which finds the gallery
// by its hint name.
TEST_F(ShootingGalleryTest, ThePaidHintAddsThirtyAndWinsAtOnceFromSeventy) {
    ASSERT_TRUE(Enter(gallery));
    gallery->OnChangedScore(35);
    map->ReceiveReward(Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs);
    EXPECT_EQ(gallery->txtNumScore->text, "65/100");
    EXPECT_FALSE(gallery->isMinigameComplete);
    gallery->OnChangedScore(5);
    map->ReceiveReward(Preconsts::SuggestShootStarShapedTargetsAndAvoidBombs);
    EXPECT_TRUE(gallery->isMinigameComplete);
}

TEST_F(ShootingGalleryTest, TheSwingButtonsTurnTheGunAndTheHudGoingCentresIt) {
    ASSERT_TRUE(Enter(gallery));
    auto* right = engine::ObjectPath::Find("UI ROOT/PanelGamePlay/MinigameShootCannonFodder/btnSwingRight");
    // The button is held for a quarter of a second, not tapped, because the gun turns while it is
    // down.
    const int finger = Press(right->transform());
    Seconds(0.25);
    Release(finger);
    Seconds(0.1);
    EXPECT_GT(gallery->gun->Yaw(), 10);
    ui->gameObject()->SetActive(false);
    Seconds(0.05);
    EXPECT_NEAR(gallery->gun->Yaw(), 0, 0.01);
}

}  // namespace
