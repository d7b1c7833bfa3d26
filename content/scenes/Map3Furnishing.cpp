#include "content/props/PropKit.h"
#include "content/scenes/ChapterFurnishing.h"
#include "content/scenes/Map3Layout.h"

// The hunt: a house gone further to ruin. The entry hall keeps a wardrobe, a shelf and a side
// table under old portraits; the long hall is lined with portraits, chairs and cabinets, one
// chair knocked over in the chase's path of an earlier night; the tiled parlour has its table
// and chairs, shelves and a wardrobe. Nothing stands where the player walks (x = -4..4), in
// Ferrow's dash across the entry hall (z = 25..35), by Vesper's start (west, z = 40..50), or
// where Quillon waits (east, z = 124..136).
namespace content {

void FurnishMap3(engine::Transform* r) {
    using namespace map3;
    constexpr float m = props::kMetre;
    const float west = -kHalfWidth, east = kHalfWidth;
    const float arch = kArch - 0.25f, chase = kChaseDoor - 0.25f, exit = kExitDoor - 0.25f;

    // The entry hall.
    props::Wardrobe(r, {.name = "Entry", .position = {west + 0.35f * m, 0, 10}, .yaw = -90});
    props::Shelf(r, {.name = "Entry", .position = {east - 0.2f * m, 0, 8}, .yaw = 90});
    props::Table(
        r, {.name = "Entry", .position = {east - 0.3f * m, 0, 18}, .yaw = 90, .size = {1.2f, 0.8f, 0.45f}});
    props::Chair(r, {.name = "Entry", .position = {east - 1.2f * m, 0, 14}, .yaw = 70});
    props::BrokenPlanks(r, {.name = "Entry", .position = {west + 1.5f * m, 0, 20}, .seed = 7});
    props::PictureFrame(r,
                        {.name = "Entry 1", .position = {west + 0.03f, 1.9f * m, 18}, .yaw = -90, .tilt = 5});
    props::PictureFrame(
        r, {.name = "Entry 2", .position = {-11, 2.0f * m, arch - 0.03f}, .width = 0.8f, .height = 1.0f});
    props::PictureFrame(r, {.name = "Entry 3",
                            .position = {11, 1.9f * m, arch - 0.03f},
                            .width = 0.6f,
                            .height = 0.6f,
                            .tilt = -7});
    props::Cobweb(r, {.name = "Entry 1", .position = {west, 2.7f * m, kStart}, .size = 1.0f});
    props::Cobweb(r, {.name = "Entry 2", .position = {east, 2.7f * m, kStart}, .yaw = -90});

    // The long hall: portraits down both walls, chairs and cabinets between them.
    for (int i = 0; i < 4; ++i) {
        const float z = 56 + 12.0f * static_cast<float>(i);
        const float tilt = (i % 2 == 0 ? 1.0f : -1.0f) * 3.0f * static_cast<float>(i);
        props::PictureFrame(r, {.name = "Long W" + std::to_string(i),
                                .position = {west + 0.03f, 1.9f * m, z},
                                .yaw = -90,
                                .tilt = tilt});
        props::PictureFrame(r, {.name = "Long E" + std::to_string(i),
                                .position = {east - 0.03f, 1.9f * m, z - 6},
                                .yaw = 90,
                                .width = 0.5f,
                                .height = 0.7f,
                                .tilt = -tilt});
    }
    props::Shelf(r, {.name = "Long W", .position = {west + 0.2f * m, 0, 62}, .yaw = -90});
    props::Wardrobe(r, {.name = "Long E", .position = {east - 0.35f * m, 0, 74}, .yaw = 90, .doorOpen = 60});
    props::Shelf(r, {.name = "Long E", .position = {east - 0.2f * m, 0, 88}, .yaw = 90, .boards = 3});
    props::Chair(r, {.name = "Long 1", .position = {east - 0.4f * m, 0, 60}, .yaw = -90});
    props::Chair(r, {.name = "Long 2", .position = {west + 0.4f * m, 0, 84}, .yaw = 90});
    props::Chair(r, {.name = "Long 3", .position = {-11, 0, 72}, .yaw = 140, .fallen = true});
    props::BrokenPlanks(r, {.name = "Long", .position = {11, 0, 48}, .seed = 13});
    props::Crate(r, {.name = "Long", .position = {west + 0.5f * m, 0, 94}, .yaw = 20});
    props::Cobweb(r, {.name = "Long 1", .position = {west, 2.7f * m, chase}, .yaw = 90});
    props::Cobweb(r, {.name = "Long 2", .position = {east, 2.7f * m, chase}, .yaw = 180, .size = 0.9f});

    // The parlour.
    const float tableX = -11, tableZ = 118;
    props::Table(r, {.name = "Parlour", .position = {tableX, 0, tableZ}, .size = {1.6f, 0.76f, 0.9f}});
    props::Chair(r, {.name = "Parlour 1", .position = {tableX, 0, tableZ - 1.6f * m}});
    props::Chair(r, {.name = "Parlour 2", .position = {tableX - 1.2f * m, 0, tableZ}, .yaw = 90});
    props::Chair(
        r, {.name = "Parlour 3", .position = {tableX + 1.3f * m, 0, tableZ + 1}, .yaw = 250, .fallen = true});
    props::Wardrobe(r, {.name = "Parlour", .position = {west + 0.35f * m, 0, 106}, .yaw = -90});
    props::Shelf(r, {.name = "Parlour W", .position = {west + 0.2f * m, 0, 132}, .yaw = -90});
    props::Shelf(r, {.name = "Parlour E", .position = {east - 0.2f * m, 0, 108}, .yaw = 90});
    props::PictureFrame(r, {.name = "Parlour 1",
                            .position = {east - 0.03f, 1.9f * m, 116},
                            .yaw = 90,
                            .width = 0.9f,
                            .height = 0.7f,
                            .tilt = 4});
    props::PictureFrame(r, {.name = "Parlour 2", .position = {-10, 1.9f * m, exit - 0.03f}, .tilt = -10});
    props::Crate(r, {.name = "Parlour", .position = {10, 0, exit - 0.5f * m}, .yaw = -12});
    props::Cobweb(r, {.name = "Parlour", .position = {west, 2.7f * m, exit}, .yaw = 90});
}

}  // namespace content
