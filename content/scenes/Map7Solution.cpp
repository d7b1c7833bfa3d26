#include "content/items/LockTemplates.h"
#include "content/kit/MapSolution.h"
#include "content/minigames/Mannequin.h"
#include "content/minigames/Painting.h"
#include "content/minigames/PivotTable.h"
#include "content/minigames/SmashPaper.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map7Layout.h"

namespace content {

// The workshop's way through, room by room in the order the chapter is built.
kit::MapSolution Map7Solution() {
    using namespace map7;
    kit::MapSolution s;
    const float y = kit::kStand;
    const engine::Vector3 chest = kRings + minigames::kRingsChest, crate = kPaper + minigames::kPaperKeyCrate;
    s.Solve(kPaintingStand, "Map7/ArrangePictures", minigames::kArrangePicturesKind)  // the code shows
        .Solve(kLockStand, "Map7/PictureLock", items::kNumberLockKind, 2.6f)  // the code; the door swings
        .Walk({kPictureDoorX, y, kPictureWall - 3}, 0.3f)                     // before the picture door
        .Walk({kPictureDoorX, y, kPictureWall + 4})                           // the mannequin room
        .Solve(kMannequinStand, "Map7/AssembleMannequin",
               minigames::kAssembleMannequinKind)              // its door opens
        .Walk({kMannequinDoorX, y, kMannequinWall - 3}, 0.3f)  // before its door
        .Walk({kMannequinDoorX, y, kMannequinWall + 4})        // the rings room
        .Solve({kRings.x, y, kRings.z - 6}, "Map7/PivotTable/Table", minigames::kPivotTableKind,
               1.5f)                                                        // the lid opens
        .Use({chest.x + 2.2f, y, chest.z}, "Map7/PivotTable/Chest/Key", 1)  // the red key
        .Use({kRingsDoorX, y, kRingsWall - 3}, "Map7/RingsDoor/Door", 2.5f)
        .Walk({kRingsDoorX, y, kRingsWall + 4})  // the paper room
        .Solve({kPaper.x, y, kPaper.z - 3}, "Map7/SmashPaper/Mat", minigames::kSmashPaperKind,
               2)                                                           // the key shows
        .Use({crate.x + 2.4f, y, crate.z}, "Map7/SmashPaper/Crate/Key", 1)  // the blue key
        .Walk({6, y, kPaper.z + 9})                                         // round Ferrow
        .Use({kPaperDoorX, y, kPaperWall - 3}, "Map7/PaperDoor/Door", 2.5f)
        .Walk({kPaperDoorX, y, kPaperWall + 4})                      // the last room
        .Use({kExitDoorX, y, kExitDoor - 3}, "Map7/ExitDoor/Door");  // out, and the game is won
    return s;
}

}  // namespace content
