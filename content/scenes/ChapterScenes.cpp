#include "content/scenes/ChapterScenes.h"

#include <iterator>
#include <memory>
#include <string>

#include "content/items/FurnitureTemplates.h"
#include "content/items/LockTemplates.h"
#include "content/kit/MapSolution.h"
#include "content/look/ChapterDressing.h"
#include "content/minigames/ClawMachineKit.h"
#include "content/minigames/ShootCannonFodder.h"
#include "content/minigames/ThrowBasketball.h"
#include "content/minigames/WaterPipes.h"
#include "content/minigames/WeightBalance.h"
#include "content/scenes/Map1Layout.h"
#include "content/scenes/Map2Layout.h"
#include "content/scenes/Map3Layout.h"
#include "content/scenes/Map4Layout.h"
#include "content/scenes/Map5Layout.h"
#include "content/scenes/Map6Layout.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

// The chapters in the order they are played, each with the way through it that the autoplay
// and the play-through tests take.
namespace content {
namespace {
using engine::Vector3;
using kit::kStand;
using kit::MapSolution;

MapSolution Map1Solution() {
    using namespace map1;
    MapSolution s;
    const float y = kStand;
    s.Walk({0, y, 14})                                     // up the hall, through checkpoint 0
        .Walk({0, y, kParlourDoor})                        // level with the parlour's doorway
        .Walk({-12, y, kParlourDoor})                      // into the parlour
        .Use({-23, y, 25}, "Map1/GoldKey", 1)              // the first key, off the table
        .Walk({-10, y, kParlourDoor})                      // back to the doorway
        .Walk({0, y, kParlourDoor + 2})                    // into the hall
        .Use({1, y, kGoldDoorZ}, "Map1/GoldDoor/Door", 2)  // the gold door swings open
        .Walk({8.3f, y, kGoldDoorZ})                       // through, in front of the fallen beam
        .Jump({16, y, kGoldDoorZ})                         // over it
        .Walk({19, y, kLane})                              // through checkpoint 1, in the lane
        .Walk({kPitFrom - 1.5f, y, kLane})                 // at the pit's edge
        .Ride({kPlatformNear.x, y, kLane}, "Map1/MovingPlatform", kPlatformNear)  // on board when it is here
        .Ride({kPitTo + 3, y, kLane}, "Map1/MovingPlatform", kPlatformFar)        // off when it is across
        .Use({kLedgeStand, y, kDrawers.z}, "Map1/LedgeDrawers/Drawer 0", 1.2f)    // the top drawer slides out
        .Use({kLedgeStand, y, kDrawers.z}, "Map1/LedgeDrawers/Drawer 0/Key", 1)   // the chest's key, from it
        .Use({kLedgeStand, y, kChest.z}, "Map1/LedgeChest/Lock", 1.8f)            // the chest's lid swings up
        .Use({kLedgeStand, y, kChest.z}, "Map1/LedgeChest/Key", 1)  // the second key, from inside
        .Use({kSilverDoorX, y, 67}, "Map1/SilverDoor/Door", 2)      // the back room's door
        .Walk({kSilverDoorX, y, 77})                                // into the back room
        .Use({kExitDoorX, y, 90}, "Map1/ExitDoor/Door");            // out
    return s;
}

MapSolution Map2Solution() {
    using namespace map2;
    MapSolution s;
    const float y = kStand;
    s.Walk({0, y, 15}, 0.3f)                   // checkpoint 1, lined up with the beam
        .Walk({0, y, 50})                      // along the beam, through checkpoint 2
        .Walk({kLane1, y, kLedgeAEnd - 1.5f})  // at the edge, in the first lane
        .Ride({kLane1, y, kPlatform1Near.z}, "Map2/Platform1", kPlatform1Near)  // on board when it is here
        .Ride({kLane1, y, kIslandStart + 2}, "Map2/Platform1", kPlatform1Far)   // off onto the island
        .Walk({kLane2, y, kIslandEnd - 1.5f})  // through checkpoint 3, the second lane
        .Ride({kLane2, y, kPlatform2Near.z}, "Map2/Platform2", kPlatform2Near)
        .Ride({kLane2, y, kLedgeBStart + 3}, "Map2/Platform2", kPlatform2Far)
        .Walk({0, y, kLedgeBEnd - 1.5f}, 0.3f)                       // at the gap's edge
        .Jump({0, y, kPitEnd + 3})                                   // across
        .Walk({0, y, kStairsFoot - 2})                               // through checkpoint 4
        .Walk({0, kUpper + y, kStairsTop + 3})                       // up the stairs
        .Use({0, kUpper + y, kExitDoor - 4}, "Map2/ExitDoor/Door");  // out
    return s;
}

MapSolution Map3Solution() {
    using namespace map3;
    MapSolution s;
    const float y = kStand;
    s.Walk({-4, y, 18})                                           // past the dash
        .Use(kDrawersStand, "Map3/HallDrawers/Drawer 0", 1.2f)    // the top drawer slides out
        .Use(kDrawersStand, "Map3/HallDrawers/Drawer 0/Key", 1)   // the gold key, from it
        .Use({0, y, kGoldDoor - 6}, "Map3/GoldDoor/Door", 2)      // into the long hall
        .Walk({0, y, kGoldDoor + 8})                              // through checkpoint 1
        .Use(kKeyTableStand, "Map3/SilverKey", 1)                 // the silver key, Quillon coming
        .Use({0, y, kSilverDoor - 6}, "Map3/SilverDoor/Door", 2)  // into the back hall
        .Walk({0, y, kSilverDoor + 6})                            // through checkpoint 2
        .Walk({0, y, kChaseDoor - 4})                             // the close-up, then the chase
        .Walk({0, y, kSlamTrigger + 3})                           // through the door, slammed behind
        .Use({0, y, kExitDoor - 4}, "Map3/ExitDoor/Door");        // out
    return s;
}

MapSolution Map4Solution() {
    using namespace map4;
    MapSolution s;
    const float y = kStand;
    // The foyer: each button pressed on to the colour the picture beside them shows.
    s.Solve({kButtons.x, y, kColourWall - 5}, "Map4/ColourButtons", minigames::kColourButtonsKind)
        .Walk({kColourDoorX, y, kColourWall - 4}, 0.3f)  // before the colour door, swung open
        .Walk({kColourDoorX, y, kColourWall + 4})        // into the steps room, through checkpoint 1
        .Solve({kLeverStand.x, y, kLeverStand.z}, "Map4/ColourSteps/LeverPost/Lever",
               minigames::kColourStepsKind)
        .Use({kChest.x - 1.9f, y, kChest.z}, "Map4/StepsChest/Key", 1)       // the chest's key
        .Use({kStepsDoorX, y, kStepsWall - 3}, "Map4/StepsDoor/Door", 2.5f)  // the red door
        .Walk({kStepsDoorX, y, kStepsWall + 4})                              // the picture hall, the dash
        .Solve({kLockX, y, kPictureWall - 3.5f}, "Map4/PictureLock", items::kNumberLockKind,
               2.6f)                                                     // the code
        .Walk({kPictureDoorX, y, kPictureWall - 3}, 0.3f)                // before its door, swung open
        .Walk({kPictureDoorX, y, kPictureWall + 4})                      // the machine room
        .Use({kGems[0].at.x + 2.5f, y, kGems[0].at.z}, "Map4/Gem 0", 1)  // the gems, picked up
        .Use({kGems[1].at.x - 2.5f, y, kGems[1].at.z}, "Map4/Gem 1", 1)
        .Use({kGems[2].at.x - 2.5f, y, kGems[2].at.z}, "Map4/Gem 2", 1)
        .Solve({kMachine.x, y, kMachine.z - 4}, "Map4/GemMachine", items::kGemMachineKind)  // set, the key
        .Use({kMachineDoorX, y, kMachineWall - 3}, "Map4/MachineDoor/Door", 2.5f)
        .Walk({kMachineDoorX, y, kMachineWall + 4});  // the switch room
    // The board on the west wall: its switches in their order.
    s.Solve({kBoard.x + 6, y, kBoard.z}, "Map4/SwitchBoard", minigames::kSwitchBoardKind)
        .Walk({kBoardDoorX, y, kBoardWall - 4}, 0.3f)       // before the board's door, swung open
        .Walk({kBoardDoorX, y, kBoardWall + 3})             // through
        .Use({0, y, kExitDoor - 3}, "Map4/ExitDoor/Door");  // out
    return s;
}

MapSolution Map5Solution() {
    using namespace map5;
    MapSolution s;
    const float y = kStand;
    s.Solve({kPipes.x + 1.8f, y, kPipes.z - 7}, "Map5/WaterPipes",
            minigames::kWaterPipesKind)                                           // turned right
        .Use({kChestAt.x, y, kChestAt.z - 1.9f}, "Map5/WaterPipes/Chest/Key", 1)  // the blue key
        .Walk({kPumpDoorX - 3, y, kGlimpseTrigger - 4})                           // past where it was seen
        .Use({kPumpDoorX, y, kPumpWall - 3}, "Map5/BlueDoor/Door", 2.5f)
        .Walk({kPumpDoorX, y, kPumpWall + 4})                                 // the store
        .Use({kDrawers.x, y, kDrawers.z - 4}, "Map5/Drawers/Drawer 1", 1.2f)  // the middle drawer
        .Use({kDrawers.x, y, kDrawers.z - 4}, "Map5/Drawers/Drawer 1/Key", 1)
        .Use({kStoreDoorX, y, kStoreWall - 3}, "Map5/GreenDoor/Door", 2.5f)
        .Walk({kStoreDoorX, y, kStoreWall + 4})  // the claw hall, checkpoint 2
        .Solve({kClaw.x, y, kClaw.z - 9}, "Map5/ClawMachine", minigames::kClawMachineKind)  // its prize's key
        .Walk({kClawDoorX, y, kClawWall - 6})
        .Use({kClawDoorX, y, kClawWall - 3}, "Map5/GoldDoor/Door", 2.5f)
        .Walk({kClawDoorX, y, kClawWall + 4})
        .Use({0, y, kExitDoor - 3}, "Map5/ExitDoor/Door");  // out through the magic door
    return s;
}

struct Chapter {
    const char* name;
    void (*build)();
    MapSolution (*solution)();
};
constexpr Chapter kChapters[] = {
    {"Map1", BuildMap1, Map1Solution}, {"Map2", BuildMap2, Map2Solution}, {"Map3", BuildMap3, Map3Solution},
    {"Map4", BuildMap4, Map4Solution}, {"Map5", BuildMap5, Map5Solution}, {"Map6", BuildMap6, Map6Solution},
    {"Map7", BuildMap7, Map7Solution},
};
static_assert(std::size(kChapters) == kChapterCount, "every counted chapter is listed");
}  // namespace

// The duel hall's way through: each duel by its kind's solver, each prize's key to its door, the
// run outrun to the door slammed behind.
kit::MapSolution Map6Solution() {
    using namespace map6;
    kit::MapSolution s;
    const float y = kit::kStand;
    const engine::Vector3 chest = kCourt + minigames::kBasketChest, box = kBalance + minigames::kBalanceChest;
    const engine::Vector3 safe = kGallery + minigames::kSafe;
    s.Solve(kCourtStand, "Map6/ThrowBasketball", minigames::kThrowBasketballKind,
            2.2f)                                                                // the duel; the chest opens
        .Use({chest.x + 2.6f, y, chest.z}, "Map6/ThrowBasketball/Chest/Key", 1)  // the red key
        .Use({kRedDoorX, y, kCourtWall - 3}, "Map6/RedDoor/Door", 2.5f)
        .Walk({kRedDoorX, y, kCourtWall + 4})  // the balance room, through checkpoint 1
        .Solve(kBalanceStand, "Map6/WeightBalance", minigames::kWeightBalanceKind, 2.2f)
        .Use({box.x - 2.2f, y, box.z}, "Map6/WeightBalance/Chest/Key", 1)  // the green key
        .Use({kGreenDoorX, y, kBalanceWall - 3}, "Map6/GreenDoor/Door", 2.5f)
        .Walk({kGreenDoorX, y, kBalanceWall + 4})  // the gallery, through checkpoint 2
        .Solve(kGalleryStand, "Map6/ShootCannonFodder", minigames::kShootCannonFodderKind, 1)
        .Use({safe.x - 2.6f, y, safe.z - 3.1f}, "Map6/ShootCannonFodder/Safe/Key", 1)  // the blue key
        .Walk({kBlueDoorX + 1, y, kGallery.z})                                         // round the counter
        .Use({kBlueDoorX, y, kGalleryWall - 3}, "Map6/BlueDoor/Door", 2.5f)
        .Walk({kBlueDoorX, y, kGalleryWall + 4})   // the run, through checkpoint 3
        .Walk({kBlueDoorX, y, kChaseTrigger + 1})  // Vesper steps out, then the chase
        .Walk({kChaseDoorX, y, kSlamTrigger + 2})  // through the chase door, slammed behind
        .Use({kExitDoorX, y, kExitDoor - 3}, "Map6/ExitDoor/Door");
    return s;
}

void RegisterChapterScenes() {
    for (const Chapter& c : kChapters) {
        engine::SceneManager::Register(c.name, [c] {
            c.build();
            look::DressChapter(c.name);
            // Headless nothing is drawn, so nothing is worth merging.
            if (engine::Renderer::Current().backend().draws())
                engine::StaticBatch::Build(*engine::SceneManager::GetActiveScene());
        });
        auto solution = std::make_shared<MapSolution>(c.solution());
        solution->map = c.name;
        engine::Resources::Register(kit::SolutionName(c.name), solution);
    }
}

}  // namespace content
