/*
 * Drives the torch-lit camera of LookTest through Map1 and measures, as a share of changed pixels,
 * whether furniture stands out and whether using it can be seen. ExpectSeen compares a piece with
 * its own absence; the open, full and lit checks compare a picture taken before an action with one
 * taken after it. Both pictures of a pair need the same view, so Look is called before a pair and
 * not inside it. The chest and drawers come with the scene, while the machine, gem, ball and lamps
 * are built here.
 */
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "ShiverProcess.h"
#include "content/items/FurnitureTemplates.h"
#include "content/items/ItemIcons.h"
#include "content/scenes/Map1Layout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "game/items/BallClawMachine.h"
#include "game/items/CabinetDrawers.h"
#include "game/items/Chest.h"
#include "game/items/Gemstone.h"
#include "game/items/TurnOnTheLight.h"
#include "game/kernel/ObjectExtensions.h"

using namespace engine;
namespace items = content::items;

namespace {
// The furniture in the first chapter's look, seen with the torch from where a player stands.
class FurnitureLookTest : public LookTest {};
}  // namespace

// One test: loading the chapter's look is most of the time.
TEST_F(FurnitureLookTest, ChestsDrawersGemsCapsulesAndLampsReadAsWhatTheyAre) {
    SKIP_UNDER_SANITIZERS();
    // A trace lasts to the end of its scope, here the whole test, so a failure among the lamps
    // prints the earlier traces as well.
    SCOPED_TRACE("the ledge's chest and drawers");
    using namespace content::map1;
    GameObject* chest = ObjectPath::Find("Map1/LedgeChest");
    GameObject* drawers = ObjectPath::Find("Map1/LedgeDrawers");
    ASSERT_TRUE(chest && drawers);
    Look({kLedgeStand, kEye, kChest.z - 0.5f}, {kChest.x, 0.6f, kChest.z});
    ExpectSeen(chest, "chest-closed", 0.08f);
    // ExpectSeen has switched the chest back on but keeps its pictures to itself, so the closed
    // state is taken again under the same file name.
    Shot closed = Save("chest-closed");
    chest->GetComponent<Chest>()->OpenChest();
    // Eight frames of a quarter second give the lid two seconds to move before the next picture.
    Frames(8, 0.25);
    EXPECT_GT(Changed(closed, Save("chest-open")), 0.04f) << "the lid is up and the inside shows";

    Look({kLedgeStand, kEye, kDrawers.z - 0.5f}, {kDrawers.x, 1.5f, kDrawers.z});
    ExpectSeen(drawers, "drawers-closed", 0.08f);
    Shot shut = Save("drawers-closed");
    items::DrawerOf(drawers, 0)->ClickItems();
    Frames(8, 0.25);
    EXPECT_GT(Changed(shut, Save("drawers-open")), 0.02f) << "the top drawer is out, the key in it";

    SCOPED_TRACE("a gem machine, a loose gem and a capsule ball in the hall");
    GameObject* machine = nullptr;
    GameObject* gem = nullptr;
    BallClawMachine* ball = nullptr;
    // The pointers live outside the lambda, which fills them by reference, because the checks
    // after the build still need them.
    Runtime::Current().Build([&] {
        Transform* root = ObjectPath::Find("Map1")->transform();
        machine = items::PlaceGemMachine(root, {.name = "TestMachine",
                                                .position = {-4.5f, 0, 30},
                                                .yaw = -90,
                                                .gems = {items::kGemRed, items::kGemBlue, items::kGemGreen},
                                                .keyIcon = items::kKeyGreen})
                      .root;
        gem =
            items::PlaceGem(root, {.name = "TestGem", .position = {-1, 0.2f, 28}, .icon = items::kGemPurple})
                ->gameObject();
        ball = items::PlaceCapsuleBall(
            root,
            {.name = "TestBall", .position = {0.6f, 0, 27.5f}, .yaw = 180, .prizeIcon = items::kKeyBlue});
    });
    Frames(1);
    Look({0, kEye, 25}, {-3, 1.2f, 30});
    ExpectSeen(machine, "gem-machine", 0.05f);
    // The gem is small in this wide view: 0.002 of 640 by 360 asks for at least 461 changed
    // pixels, against more than 11,520 for the machine.
    ExpectSeen(gem, "gem-loose", 0.002f);
    // Close up, empty and then full: the placed gems and the key behind the glass show.
    Look({-1.8f, kEye, 30}, {-4.5f, 2.2f, 30});
    Shot empty = Save("gem-machine-empty");
    // The full state is switched on by hand, gems and key shown and sockets hidden, so this checks
    // how it looks and not the rules for filling it.
    for (GameObject* placed : {machine->FindDescendant("Gem 0"), machine->FindDescendant("Gem 1"),
                               machine->FindDescendant("Gem 2"), machine->FindDescendant("Key")})
        placed->SetActive(true);
    for (const char* socket : {"Socket 0", "Socket 1", "Socket 2"})
        machine->FindDescendant(socket)->SetActive(false);
    EXPECT_GT(Changed(empty, Save("gem-machine-full")), 0.005f)
        << "the gems sit in the sockets, the key shows";
    Look({0.6f, kEye, 25.5f}, {0.6f, 0.3f, 27.5f});
    ExpectSeen(ball->gameObject(), "capsule-ball", 0.01f);
    Shot ballShut = Save("capsule-ball");
    ball->ClickItems();
    Frames(8, 0.25);
    EXPECT_GT(Changed(ballShut, Save("capsule-ball-open")), 0.01f) << "the lid is up on the prize";

    SCOPED_TRACE("a row of lamps down the hall");
    TurnOnTheLight* row = nullptr;
    Runtime::Current().Build([&] {
        row = items::PlaceLampRow(ObjectPath::Find("Map1")->transform(), {.name = "Test",
                                                                          .from = {0, 6.5f, 16},
                                                                          .to = {0, 6.5f, 40},
                                                                          .lamps = 4,
                                                                          .triggerCenter = {0, 2.5f, 60}});
    });
    Frames(1);
    Look({1, kEye, 12}, {0, 4, 30});
    Shot dark = Save("lamp-row-dark");
    // The trigger at z 60 plays no part: the camera stands at z 12 and the lamps are activated
    // directly from the row's list.
    ObjectExtensions::ActiveListObj(row->lstLight, true);
    Shot lit = Save("lamp-row-lit");
    EXPECT_GT(Changed(dark, lit), 0.1f) << "the lamps light the hall round them";
}
