#include "content/items/LockTemplates.h"
#include "content/kit/MapSolution.h"
#include "content/minigames/Mannequin.h"
#include "content/minigames/Painting.h"
#include "content/scenes/ChapterScenes.h"
#include "content/scenes/Map7Layout.h"

namespace content {

// The workshop's way through, room by room in the order the chapter is built.
kit::MapSolution Map7Solution() {
    using namespace map7;
    kit::MapSolution s;
    const float y = kit::kStand;
    s.Solve(kPaintingStand, "Map7/ArrangePictures", minigames::kArrangePicturesKind)  // the code shows
        .Solve(kLockStand, "Map7/PictureLock", items::kNumberLockKind, 2.6f)  // the code; the door swings
        .Walk({kPictureDoorX, y, kPictureWall - 3}, 0.3f)                     // before the picture door
        .Walk({kPictureDoorX, y, kPictureWall + 4})                           // the mannequin room
        .Solve(kMannequinStand, "Map7/AssembleMannequin",
               minigames::kAssembleMannequinKind)              // its door opens
        .Walk({kMannequinDoorX, y, kMannequinWall - 3}, 0.3f)  // before its door
        .Walk({kMannequinDoorX, y, kMannequinWall + 4})        // the rings room
        .Walk({kRingsDoorX, y, kRingsWall - 3}, 0.3f)
        .Walk({kRingsDoorX, y, kRingsWall + 4})  // the paper room
        .Walk({kPaperDoorX, y, kPaperWall - 3}, 0.3f)
        .Walk({kPaperDoorX, y, kPaperWall + 4})                      // the last room
        .Use({kExitDoorX, y, kExitDoor - 3}, "Map7/ExitDoor/Door");  // out, and the game is won
    return s;
}

}  // namespace content
