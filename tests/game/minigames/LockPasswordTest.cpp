/*
 * Drives a number lock through its keypad and checks the display, the clue labels, the verdict and
 * the door. Lock() builds a door leaf, a lock and clues in the running map, Enter() clicks the
 * buttons, and Seconds() moves the clock between samples. The samples sit just before and after
 * the lock's deadlines, counted from the digit that fills the display: the verdict at 0.5 s, then
 * the opening at 1.0 s or the end of a wrong code's pause at 1.5 s. A changed delay in the lock
 * means moving these samples too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/items/LockTemplates.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/Random.h"
#include "game/kernel/CalculationExtensions.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/LockPassword.h"
#include "game/minigames/MiniGameFixture.h"

namespace {
namespace items = content::items;
using Hint = std::pair<std::string, bool>;

// A number lock on the wall six ahead of the player, a door it opens, and clues.
class LockPasswordTest : public MiniGameTest {
  protected:
    // Takes the definition by value because position, door and yaw are overwritten here. A test
    // therefore sets just the code or the random digits, and a name if it wants one.
    LockPassword* Lock(items::NumberLockDef def, int clues = 4) {
        LockPassword* lock = nullptr;
        RT().Build([&] {
            engine::GameObject* leaf = engine::GameObject::Create("Leaf", map->transform());
            leaf->transform()->SetPosition({8, 0, 8});
            door = leaf->transform();
            // ErrorNaming() searches the log for "NumberLock", so a test that expects an error has
            // to leave the name empty.
            def.name = def.name.empty() ? "NumberLock" : def.name;
            def.position = {0, 0, 1};
            def.door = door;
            def.openYaw = -90;
            lock = items::PlaceNumberLock(map->transform(), def);
            lock->lstSuggestHide = {Preconsts::SuggestFindTheCorrectPasswordToUnlock};
            for (int i = 0; i < clues; ++i)
                items::PlaceClue(map->transform(), lock,
                                 {.name = "Clue " + std::to_string(i),
                                  .position = {-6.0f + 2 * static_cast<float>(i), 4, 10}});
        });
        Step();
        return lock;
    }
    std::string Display(LockPassword* lock) { return lock->textMeshCode->text; }
    engine::Color DisplayColour(LockPassword* lock) { return lock->textMeshCode->color; }
    std::string Clues(LockPassword* lock) {
        std::string shown;
        // An empty label still takes up one place, so five labels of which the last two are blank
        // read "731__" and the digits keep their positions.
        for (const auto& label : lock->lstTextNumber) shown += label->text.empty() ? "_" : label->text;
        return shown;
    }
    void Enter(LockPassword* lock, const std::string& digits) {
        // Uses the digit as an index, '7' - '0' = 7, so the string may hold digits alone and the
        // button list must run from 0 to 9. The click skips aiming and lets no time pass between
        // digits.
        for (char c : digits) lock->lstNumberPass[static_cast<size_t>(c - '0')]->ClickItems();
    }
    bool KeypadAimable(LockPassword* lock) {
        // One button without the tag is enough for false, so a false result does not prove that
        // the whole keypad is out of aiming.
        for (const auto& b : lock->lstNumberPass)
            if (b->gameObject()->tag != "Items") return false;
        return true;
    }
    // Turns the player's view onto a keypad button; whether the aim then selects it.
    bool AimAtButton(LockPassword* lock, int digit) {
        engine::Transform* button = lock->lstNumberPass[static_cast<size_t>(digit)]->transform();
        const engine::Vector3 to = button->position() - game->CamPlayer()->camTarget->transform()->position();
        const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
        // Pitch is negated because looking up is a negative turn about x. A button 1 up and 1 away
        // gives atan2(1, 1) = 45 degrees, so the view pitches to -45.
        const float pitch = -std::atan2(to.y, std::hypot(to.x, to.z)) * engine::Mathf::Rad2Deg;
        game->CamPlayer()->SetRotCamPlayer({pitch, yaw}, engine::Quaternion::Euler(pitch, yaw, 0));
        for (int i = 0; i < 3; ++i) Step();
        return Aim()->selection.get() == button;
    }
    float DoorYaw() { return door->localEulerAngles().y; }
    bool ErrorNaming(const std::string& what) {
        // The level, the lock's name and the wanted text must meet in one line. Older lines count
        // too, so the log has to be cleared before the lock is built.
        for (const auto& line : engine::Log::Lines())
            if (line.level == engine::Log::Level::Error &&
                line.text.find("NumberLock") != std::string::npos &&
                line.text.find(what) != std::string::npos)
                return true;
        return false;
    }

    engine::Transform* door = nullptr;
};

TEST_F(LockPasswordTest, DigitsFillTheDisplayFromTheRightAndOnlyTheFullDisplayIsCompared) {
    LockPassword* lock = Lock({.code = "2468"});
    EXPECT_EQ(Display(lock), "----");
    EXPECT_EQ(DisplayColour(lock), engine::Color::white());
    EXPECT_EQ(Clues(lock), "2468") << "each clue shows its digit of the code";
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(lock->lstNumberPass[static_cast<size_t>(d)]->idNumber, d);
    // Digits push in from the right, so the first 7 shows as "---7" and the fourth digit leaves no
    // dash.
    const char* shown[] = {"---7", "--73", "-731", "7315"};
    for (int i = 0; i < 4; ++i) {
        Enter(lock, std::string(1, "7315"[i]));
        EXPECT_EQ(Display(lock), shown[i]);
        EXPECT_TRUE(SoundPlaying("Button3D"));
    }
    EXPECT_FALSE(lock->Solved());
}

TEST_F(LockPasswordTest, TheRightCodeShowsPassThenTurnsTheDoor) {
    LockPassword* lock = Lock({.code = "7315"});
    Enter(lock, "7315");
    EXPECT_FALSE(KeypadAimable(lock)) << "taken out of aiming at the last digit";
    Seconds(0.4);
    EXPECT_EQ(Display(lock), "7315");
    Seconds(0.2);
    EXPECT_EQ(Display(lock), "PASS");
    EXPECT_EQ(DisplayColour(lock), engine::Color::green());
    EXPECT_TRUE(SoundPlaying("Correct"));
    // Forgets the hints switched so far, so the exact comparison below covers just the half second
    // from 0.6 s to 1.1 s, in which the lock opens.
    hints.clear();
    Seconds(0.5);
    EXPECT_EQ(hints,
              (std::vector<Hint>{{std::string(Preconsts::SuggestFindTheCorrectPasswordToUnlock), false}}));
    EXPECT_TRUE(SoundPlaying("OpenDoor"));
    EXPECT_NE(DoorYaw(), 0);
    Seconds(2.6);
    // Euler angles are read back from 0 to 360, so a yaw of -90 appears as 270.
    EXPECT_NEAR(DoorYaw(), 270, 0.5) << "turned to -90 about y";
    EXPECT_FALSE(KeypadAimable(lock)) << "an opened lock takes no more digits";
}

TEST_F(LockPasswordTest, AWrongCodeBlocksTheKeypadFromHalfASecondToASecondAndAHalf) {
    LockPassword* lock = Lock({.code = "7315"});
    Enter(lock, "7316");
    Seconds(0.4);
    // Unlike the right code, a wrong one leaves the buttons aimable until the verdict, which is
    // what lets a player still replace the last digit.
    EXPECT_TRUE(KeypadAimable(lock));
    EXPECT_EQ(Display(lock), "7316");
    Seconds(0.2);
    EXPECT_EQ(Display(lock), "WRONG");
    EXPECT_EQ(DisplayColour(lock), engine::Color::red());
    EXPECT_TRUE(SoundPlaying("Wrong"));
    EXPECT_FALSE(AimAtButton(lock, 4)) << "during the pause the keypad cannot be aimed at";
    EXPECT_FALSE(Aim()->btnInteractItems->gameObject()->activeSelf());
    // Brings the clock to about 1.4 s plus the three steps taken by AimAtButton(), still short of
    // the pause's end at 1.5 s.
    Seconds(0.8);
    EXPECT_EQ(Display(lock), "WRONG");
    Seconds(0.2);
    EXPECT_TRUE(KeypadAimable(lock));
    EXPECT_EQ(Display(lock), "----");
    EXPECT_EQ(DisplayColour(lock), engine::Color::white());
    EXPECT_EQ(lock->checkNumberPress, 0);
    EXPECT_EQ(Clues(lock), "7315") << "the clues never change";
    Enter(lock, "7");
    EXPECT_EQ(Display(lock), "---7") << "the next attempt starts from the first digit";
}

TEST_F(LockPasswordTest, APressBeforeTheVerdictReplacesTheLastDigitAndIsJudgedOnItsOwn) {
    LockPassword* lock = Lock({.code = "7315"});
    Enter(lock, "7316");
    Seconds(0.2);
    // The display is full, so 8 overwrites the 6. This press starts its own count at 0.2 s: its
    // verdict falls due at 0.7 s and its pause ends at 1.7 s, while the first press keeps 0.5 s
    // and 1.5 s.
    Enter(lock, "8");
    EXPECT_EQ(Display(lock), "7318");
    Seconds(0.35);
    EXPECT_EQ(Display(lock), "WRONG") << "the first verdict";
    Seconds(1.0);
    EXPECT_EQ(Display(lock), "----") << "the first attempt's pause is over";
    Enter(lock, "7");
    EXPECT_EQ(Display(lock), "---7");
    // Moves from 1.55 s to 1.75 s, past the second pause's end at 1.7 s, which wipes the 7 just
    // typed.
    Seconds(0.2);
    EXPECT_EQ(Display(lock), "----") << "the second press's own pause ends later and starts over again";
    EXPECT_EQ(lock->checkNumberPress, 0);

    // Mended to the right code in time: the lock opens and the earlier wrong verdict stays silent.
    Seconds(1);
    Enter(lock, "7316");
    Seconds(0.2);
    Enter(lock, "5");
    EXPECT_EQ(Display(lock), "7315");
    Seconds(0.35);
    EXPECT_EQ(Display(lock), "7315") << "no WRONG over a right code";
    Seconds(0.2);
    EXPECT_EQ(Display(lock), "PASS");
    // Reaches 2.25 s, beyond both 1.5 s and 1.7 s, when a leftover reset from either press would
    // have put the dashes back.
    Seconds(1.5);
    EXPECT_EQ(Display(lock), "PASS") << "nor dashes after it";
    EXPECT_FALSE(KeypadAimable(lock));
}

TEST_F(LockPasswordTest, RandomCodesHaveDistinctDigitsOneToNine) {
    for (uint32_t seed = 1; seed <= 3; ++seed)
        for (int digits : {1, 4, 9}) {
            // Seeds before the lock is built, because the code is drawn while it is set up. Nine
            // digits is the limit case: with no repeats and no 0, the code must use 1 to 9 once
            // each.
            engine::Random::InitState(seed);
            LockPassword* lock = Lock({.name = "Lock", .random = true, .digits = digits}, digits);
            const std::string code = lock->textCode;
            SCOPED_TRACE(code);
            EXPECT_EQ(code.size(), static_cast<size_t>(digits));
            EXPECT_EQ(code.find('0'), std::string::npos);
            // A set drops repeats, so a code such as 4474 would give 2 against a length of 4.
            EXPECT_EQ(std::set<char>(code.begin(), code.end()).size(), code.size());
            EXPECT_EQ(Clues(lock), code);
            EXPECT_EQ(Display(lock), std::string(static_cast<size_t>(digits), '-'));
        }
}

TEST_F(LockPasswordTest, BadCodesAreNamedAndLeaveAUsableLock) {
    struct Case {
        const char* what;
        items::NumberLockDef def;
        int clues;
        const char* error;
        size_t digits;
    };
    const Case cases[] = {
        {"twelve random digits", {.random = true, .digits = 12}, 9, "cut to 9", 9},
        {"more clues than digits", {.code = "731"}, 5, "5 clue labels for a 3-digit code", 3},
        {"a code that is no number", {.code = "73a1"}, 4, "not a number", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, an error logged by the previous case could satisfy the check for this one.
        engine::Log::Clear();
        LockPassword* lock = Lock(c.def, c.clues);
        EXPECT_TRUE(ErrorNaming(c.error));
        ASSERT_EQ(lock->textCode.size(), c.digits);
        EXPECT_EQ(Display(lock).size(), c.digits);
        // There can be more labels than digits, as with five clues for 731, so just the leading
        // labels are compared with the code.
        EXPECT_EQ(Clues(lock).substr(0, c.digits), lock->textCode);
        Enter(lock, lock->textCode);
        Seconds(0.6);
        EXPECT_EQ(Display(lock), "PASS");
        Seconds(1);
        lock->gameObject()->SetActive(false);
    }
}

TEST_F(LockPasswordTest, AButtonSquashesToHalfItsHeightAndBack) {
    LockPassword* lock = Lock({.code = "7315"});
    engine::Transform* button = lock->lstNumberPass[3]->transform();
    ASSERT_TRUE(AimAtButton(lock, 3));
    // Waits out the limit of one click per 0.5 s before tapping the interact button.
    Seconds(0.6);
    Tap(Aim()->btnInteractItems.get());
    EXPECT_EQ(Display(lock), "---3") << "pressed through the aim and the interact button";
    // The squash is sampled near its lowest point at 0.2 s and again at 0.42 s, when the button
    // should be back at full height.
    Seconds(0.2);
    EXPECT_NEAR(button->localScale().y, 0.5f, 0.05f);
    Seconds(0.22);
    EXPECT_NEAR(button->localScale().y, 1, 0.01f);
}
}  // namespace
