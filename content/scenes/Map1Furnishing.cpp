#include "content/props/Particles.h"
#include "content/props/PropKit.h"
#include "content/scenes/ChapterFurnishing.h"
#include "content/scenes/Map1Layout.h"

// The house: the entrance hall is a cleared-out living room (a table and its chairs, one
// knocked over, a wardrobe and a shelf against the walls, portraits, torn-up boards in a
// corner), rails up the stairs, the flooded cellar's edges marked and piped, crates on the
// far ledge, and a bedroom behind the silver door. Nothing stands in the lanes the player
// walks: the middle of the house and the platform's lane at x = -5.
namespace content {

void FurnishMap1(engine::Transform* r) {
    using namespace map1;
    using engine::Vector3;
    constexpr float m = props::kMetre;
    const float left = -kHalfWidth, right = kHalfWidth;

    // The hall.
    props::Table(r, {.name = "Hall", .position = {left + 2.2f * m, 0, 1}, .yaw = 90});
    props::Chair(r, {.name = "Hall 1", .position = {left + 1.2f * m, 0, 1 - 0.9f * m}, .yaw = 20});
    props::Chair(
        r, {.name = "Hall 2", .position = {left + 3.4f * m, 0, 1 + 0.5f * m}, .yaw = -100, .fallen = true});
    props::Wardrobe(r, {.name = "Hall", .position = {right - 0.35f * m, 0, -4}, .yaw = 90, .doorOpen = 35});
    props::Shelf(r, {.name = "Hall", .position = {right - 0.2f * m, 0, 5}, .yaw = 90});
    props::Crate(r, {.name = "Hall", .position = {right - 0.6f * m, 0, kHallDoor - 1.2f * m}, .yaw = 12});
    props::BrokenPlanks(r,
                        {.name = "Hall", .position = {left + 1.2f * m, 0, kHallDoor - 2.0f * m}, .seed = 3});
    props::PictureFrame(r,
                        {.name = "Hall 1", .position = {left + 0.03f, 2.0f * m, -3}, .yaw = -90, .tilt = 4});
    props::PictureFrame(r, {.name = "Hall 2",
                            .position = {left + 0.03f, 2.1f * m, 6},
                            .yaw = -90,
                            .width = 0.5f,
                            .height = 0.5f});
    props::PictureFrame(r,
                        {.name = "Hall 3", .position = {right - 0.03f, 2.2f * m, 10}, .yaw = 90, .tilt = -9});
    props::Cobweb(r, {.name = "Hall", .position = {left, 2.6f * m, kHallStart}, .size = 0.9f});
    props::Cobweb(r, {.name = "Door", .position = {right, 2.4f * m, kHallDoor}, .yaw = 180});

    // The stairs.
    for (float x : {-3.1f, 3.1f})
        props::StairRail(r, {.name = x < 0 ? "Left" : "Right",
                             .foot = {x, 0, kStairsFoot},
                             .top = {x, kUpper, kLandingStart}});

    // Boards over the landing and the far ledge, whose stone sides fall into the cellar.
    props::Boards(r, {.name = "Landing",
                      .top = {0, kUpper, (kLandingStart + kPitStart) / 2},
                      .width = 2 * kHalfWidth,
                      .depth = kPitStart - kLandingStart});
    props::Boards(r, {.name = "Ledge",
                      .top = {0, kUpper, (kPitEnd + kMapEnd) / 2},
                      .width = 2 * kHalfWidth,
                      .depth = kMapEnd - kPitEnd});

    // The cellar: its lips marked, pipes down its walls, planks fallen into it.
    props::Edge(r, {.name = "Landing", .from = {left, kUpper, kPitStart}, .to = {right, kUpper, kPitStart}});
    props::Edge(r, {.name = "Ledge", .from = {right, kUpper, kPitEnd}, .to = {left, kUpper, kPitEnd}});
    props::Pipe(r, {.name = "Cellar 1",
                    .from = {left + 0.2f, kUpper - 0.3f, kPitStart},
                    .to = {left + 0.2f, kUpper - 0.3f, kPitEnd}});
    props::Pipe(r, {.name = "Cellar 2",
                    .from = {right - 0.2f, kUpper - 0.5f, kPitStart + 2},
                    .to = {right - 0.2f, kWaterLevel - 0.5f, kPitStart + 2},
                    .diameter = 0.16f});
    props::BrokenPlanks(r,
                        {.name = "Cellar", .position = {3, kWaterLevel + 0.02f, kPitStart + 6}, .seed = 9});

    // The far ledge and the bedroom.
    props::Crate(r, {.name = "Ledge 1", .position = {right - 0.6f * m, kUpper, kPitEnd + 2}, .yaw = -8});
    props::Crate(r, {.name = "Ledge 2",
                     .position = {right - 0.6f * m, kUpper + 0.8f * m, kPitEnd + 2.1f},
                     .yaw = 15,
                     .size = 0.6f});
    props::Shelf(r, {.name = "Ledge", .position = {left + 0.2f * m, kUpper, kPitEnd + 8}, .yaw = -90});
    props::Bed(r, {.name = "Bedroom", .position = {right - 0.8f * m, kUpper, kRoomDoor + 4.5f}, .yaw = 180});
    props::Wardrobe(r,
                    {.name = "Bedroom", .position = {left + 0.35f * m, kUpper, kRoomDoor + 4}, .yaw = -90});
    props::Chair(r, {.name = "Bedroom", .position = {right - 2.5f * m, kUpper, kRoomDoor + 2}, .yaw = 200});
    props::PictureFrame(r, {.name = "Bedroom",
                            .position = {right - 0.03f, kUpper + 2.1f * m, kRoomDoor + 7},
                            .yaw = 90,
                            .tilt = 12});
    props::Cobweb(r, {.name = "Bedroom", .position = {left, kUpper + 2.5f * m, kExitDoor}, .yaw = -90});
}

}  // namespace content
