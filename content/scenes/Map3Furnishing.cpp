#include "content/props/PropKit.h"
#include "content/scenes/ChapterFurnishing.h"
#include "content/scenes/Map3Layout.h"

// The hunt: a house gone further to ruin. The entry hall keeps a wardrobe, a shelf and a side
// table under old portraits; the long hall is lined with portraits, cabinets and chairs, one
// knocked over on an earlier night; the back hall, where the chase runs, has its shelves and
// wardrobe on the east side only; the last hall, before the exit, a table and chairs. Nothing
// stands where the player walks (x = -4..4, and on to the drawers and the key table), in
// Ferrow's dash across the entry hall (z = 24..36), where Quillon waits (east, z = 86..98), or
// between Vesper's lair and the door (the back hall's west half).
namespace content {

void FurnishMap3(engine::Transform* r) {
    using namespace map3;
    constexpr float m = props::kMetre;
    const float west = -kHalfWidth, east = kHalfWidth;
    const float gold = kGoldDoor - 0.25f, silver = kSilverDoor - 0.25f, chase = kChaseDoor - 0.25f,
                exit = kExitDoor - 0.25f;

    // The entry hall.
    props::Wardrobe(r, {.name = "Entry", .position = {west + 0.35f * m, 0, 8}, .yaw = -90});
    props::Shelf(r, {.name = "Entry", .position = {east - 0.2f * m, 0, 8}, .yaw = 90});
    props::Table(
        r, {.name = "Entry", .position = {east - 0.3f * m, 0, 18}, .yaw = 90, .size = {1.2f, 0.8f, 0.45f}});
    props::Chair(r, {.name = "Entry", .position = {east - 1.6f * m, 0, 13}, .yaw = 70});
    props::BrokenPlanks(r, {.name = "Entry", .position = {9, 0, 4}, .seed = 7});
    props::PictureFrame(r,
                        {.name = "Entry 1", .position = {west + 0.03f, 1.9f * m, 14}, .yaw = -90, .tilt = 5});
    props::PictureFrame(
        r, {.name = "Entry 2", .position = {-11, 2.0f * m, gold - 0.03f}, .width = 0.8f, .height = 1.0f});
    props::PictureFrame(r, {.name = "Entry 3",
                            .position = {11, 1.9f * m, gold - 0.03f},
                            .width = 0.6f,
                            .height = 0.6f,
                            .tilt = -7});
    props::Cobweb(r, {.name = "Entry 1", .position = {west, 2.7f * m, kStart}, .size = 1.0f});
    props::Cobweb(r, {.name = "Entry 2", .position = {east, 2.7f * m, kStart}, .yaw = -90});

    // The long hall: portraits down both walls, cabinets and chairs between them.
    for (int i = 0; i < 4; ++i) {
        const float z = 50 + 12.0f * static_cast<float>(i);
        const float tilt = (i % 2 == 0 ? 1.0f : -1.0f) * 3.0f * static_cast<float>(i);
        props::PictureFrame(r, {.name = "Long W" + std::to_string(i),
                                .position = {west + 0.03f, 1.9f * m, z},
                                .yaw = -90,
                                .tilt = tilt});
        props::PictureFrame(r, {.name = "Long E" + std::to_string(i),
                                .position = {east - 0.03f, 1.9f * m, z + 6},
                                .yaw = 90,
                                .width = 0.5f,
                                .height = 0.7f,
                                .tilt = -tilt});
    }
    props::Shelf(r, {.name = "Long W", .position = {west + 0.2f * m, 0, 52}, .yaw = -90});
    props::Wardrobe(r, {.name = "Long E", .position = {east - 0.35f * m, 0, 62}, .yaw = 90, .doorOpen = 60});
    props::Shelf(r, {.name = "Long E", .position = {east - 0.2f * m, 0, 76}, .yaw = 90, .boards = 3});
    props::Wardrobe(r, {.name = "Long W", .position = {west + 0.35f * m, 0, 88}, .yaw = -90});
    props::Chair(r, {.name = "Long 1", .position = {west + 0.5f * m, 0, 78}, .yaw = 90});
    props::Chair(r, {.name = "Long 2", .position = {9, 0, 56}, .yaw = 140, .fallen = true});
    props::BrokenPlanks(r, {.name = "Long", .position = {10, 0, 44}, .seed = 13});
    props::Crate(r, {.name = "Long", .position = {east - 0.5f * m, 0, 84}, .yaw = 20});
    props::Cobweb(r, {.name = "Long 1", .position = {west, 2.7f * m, silver}, .yaw = 90});
    props::Cobweb(r, {.name = "Long 2", .position = {east, 2.7f * m, silver}, .yaw = 180, .size = 0.9f});

    // The back hall: its furniture along the east wall, out of the chase.
    props::Shelf(r, {.name = "Back E1", .position = {east - 0.2f * m, 0, 108}, .yaw = 90});
    props::Wardrobe(r, {.name = "Back E", .position = {east - 0.35f * m, 0, 122}, .yaw = 90, .doorOpen = 35});
    props::Crate(r, {.name = "Back", .position = {east - 0.5f * m, 0, 134}, .yaw = -12});
    props::PictureFrame(r, {.name = "Back 1",
                            .position = {east - 0.03f, 1.9f * m, 116},
                            .yaw = 90,
                            .width = 0.9f,
                            .height = 0.7f,
                            .tilt = 4});
    props::PictureFrame(
        r, {.name = "Back 2", .position = {west + 0.03f, 1.9f * m, 130}, .yaw = -90, .tilt = -10});
    props::Cobweb(r, {.name = "Back", .position = {west, 2.7f * m, chase}, .yaw = 90});

    // The last hall before the exit: a table laid for no one, its chairs pulled out.
    const float tableX = 11, tableZ = 149;
    props::Table(r, {.name = "Parlour", .position = {tableX, 0, tableZ}, .size = {1.4f, 0.76f, 0.8f}});
    props::Chair(r, {.name = "Parlour 1", .position = {tableX, 0, tableZ - 0.95f * m}});
    props::Chair(r, {.name = "Parlour 2", .position = {tableX - 1.25f * m, 0, tableZ}, .yaw = 90});
    props::Shelf(r, {.name = "Parlour W", .position = {west + 0.2f * m, 0, 150}, .yaw = -90});
    props::PictureFrame(r, {.name = "Parlour 2", .position = {-10, 1.9f * m, exit - 0.03f}, .tilt = -10});
    props::Cobweb(r, {.name = "Parlour", .position = {east, 2.7f * m, exit}, .yaw = 180});
}

}  // namespace content
