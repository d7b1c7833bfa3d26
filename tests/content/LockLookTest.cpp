/*
 * Builds a number lock and four clue boards in Map1, then compares pictures to see that keypad,
 * digits, PASS and clues are visible. Digits go in through PressNumberPass, so the lock itself
 * decides when the code is right.
 */
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "ShiverProcess.h"
#include "content/items/LockTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "game/minigames/LockPassword.h"

using namespace engine;
namespace items = content::items;

namespace {
// A number lock and its clues in the first chapter's hall, seen with the torch from a step away.
class LockLookTest : public LookTest {};
}  // namespace

TEST_F(LockLookTest, TheKeypadItsDisplayAndItsCluesAreSeen) {
    SKIP_UNDER_SANITIZERS();
    LockPassword* lock = nullptr;
    GameObject* clues = nullptr;
    Runtime::Current().Build([&] {
        Transform* root = ObjectPath::Find("Map1")->transform();
        lock = items::PlaceNumberLock(root, {.name = "TestLock", .position = {2, 0, 20}, .code = "7315"});
        clues = GameObject::Create("TestClues", root);
        // The boards stand at x -4.5, -3, -1.5 and 0; their middle, -2.25, is where the camera
        // later aims.
        for (int i = 0; i < 4; ++i)
            items::PlaceClue(clues->transform(), lock,
                             {.name = "Clue " + std::to_string(i),
                              .position = {-4.5f + 1.5f * static_cast<float>(i), 6.5f, 22}});
    });
    Frames(1);
    Look({2, kEye, 16}, {2, kEye - 0.3f, 20});
    Shot with = Save("number-lock");
    lock->gameObject()->SetActive(false);
    Shot without = Save("number-lock-hidden");
    lock->gameObject()->SetActive(true);
    EXPECT_GT(Changed(with, without), 0.1f) << "the keypad stands out of the wall";

    // Taken with the lock active again and no digit entered, this is the baseline for both display
    // checks.
    const Shot blank = Save("number-lock");
    lock->PressNumberPass(7);
    EXPECT_GT(Changed(blank, Save("number-lock-one-digit")), 0.0005f) << "a digit shows on the display";
    // The 7 is already in, so these three complete 7315.
    for (int d : {3, 1, 5}) lock->PressNumberPass(d);
    // Forty frames at a sixtieth give the lock about 0.67 seconds to show its result.
    Frames(40, 1.0 / 60);
    EXPECT_EQ(lock->textMeshCode->text, "PASS");
    EXPECT_GT(Changed(blank, Save("number-lock-pass")), 0.002f) << "PASS shows in green";

    Look({-2.25f, kEye, 17}, {-2.25f, 6.5f, 22});
    Shot board = Save("number-lock-clues");
    clues->SetActive(false);
    EXPECT_GT(Changed(board, Save("number-lock-clues-hidden")), 0.03f) << "the clue boards are seen";
}
