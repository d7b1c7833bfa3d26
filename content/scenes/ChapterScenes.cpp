#include "content/scenes/ChapterScenes.h"

#include <iterator>
#include <memory>

#include "content/kit/MapSolution.h"
#include "content/look/ChapterDressing.h"
#include "content/scenes/Map1Layout.h"
#include "content/scenes/Map2Layout.h"
#include "content/scenes/Map3Layout.h"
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
    const float up = kUpper + kStand;
    s.Walk({0, kStand, 4})                                         // checkpoint 0
        .Use({0, kStand, 6.5f}, "Map1/GoldKey", 1)                 // the first key, into the strip
        .Use({0, kStand, kHallDoor - 3}, "Map1/GoldDoor/Door", 2)  // its door swings open
        .Walk({0, kStand, kStairsFoot - 1})                        // through, to the stairs
        .Walk({0, up, 31})                                         // up, through checkpoint 1
        .Walk({-5, up, kPitStart - 1.5f})                          // the platform's lane at the edge
        .Ride({-5, up, kPlatformNear.z}, "Map1/MovingPlatform", kPlatformNear)  // on board when it is here
        .Ride({-5, up, kPitEnd + 3}, "Map1/MovingPlatform", kPlatformFar)       // off when it is across
        .Walk({0, up, kPitEnd + 3})                                             // in line with the back room
        .Use({0, up, kPitEnd + 3}, "Map1/SilverKey", 1)                         // the second key
        .Use({0, up, kRoomDoor - 3}, "Map1/SilverDoor/Door", 2)                 // the back room's door
        .Walk({0, up, kRoomDoor + 3})                                           // into the back room
        .Use({0, up, kExitDoor - 3}, "Map1/ExitDoor/Door");                     // out
    return s;
}

MapSolution Map2Solution() {
    using namespace map2;
    MapSolution s;
    s.Walk({0, kStand, 7}, 0.3f)                                 // the checkpoint, lined up with the beam
        .Walk({0, kStand, kPitEnd + 3}, 0.5f)                    // along the beam
        .Use({0, kStand, kExitDoor - 3}, "Map2/ExitDoor/Door");  // out
    return s;
}

MapSolution Map3Solution() {
    using namespace map3;
    MapSolution s;
    s.Walk({0, kStand, kArch + 4})                               // past the dash, through the arch
        .Walk({0, kStand, kChaseDoor - 4})                       // the close-up, then the chase down the hall
        .Walk({0, kStand, kSlamTrigger + 3})                     // through the door, which slams behind
        .Use({0, kStand, kExitDoor - 3}, "Map3/ExitDoor/Door");  // across the parlour, Quillon behind
    return s;
}

struct Chapter {
    const char* name;
    void (*build)();
    MapSolution (*solution)();
};
constexpr Chapter kChapters[] = {
    {"Map1", BuildMap1, Map1Solution},
    {"Map2", BuildMap2, Map2Solution},
    {"Map3", BuildMap3, Map3Solution},
};
static_assert(std::size(kChapters) == kChapterCount, "every counted chapter is listed");
}  // namespace

void RegisterChapterScenes() {
    for (const Chapter& c : kChapters) {
        engine::SceneManager::Register(c.name, [c] {
            c.build();
            look::DressChapter(c.name);
        });
        auto solution = std::make_shared<MapSolution>(c.solution());
        solution->map = c.name;
        engine::Resources::Register(kit::SolutionName(c.name), solution);
    }
}

}  // namespace content
