#include "content/props/Particles.h"
#include "content/props/PropKit.h"
#include "content/scenes/ChapterFurnishing.h"
#include "content/scenes/Map1Layout.h"

// The house: the hall's walls hung with portraits, a wardrobe and a shelf against them; chairs
// round the parlour's table, one knocked over; the study's shelf and chair; the flooded
// cellar's lips marked and piped, planks floating below, crates on the far ledge; a bedroom
// behind the silver door. Nothing stands in the lanes the player walks: the hall's middle,
// the way into the parlour and up to its table, the cellar's lanes at z = 48 and z = 53, the
// far ledge's x = 44..48 between the drawers and the chest.
namespace content {

void FurnishMap1(engine::Transform* r) {
    using namespace map1;
    using engine::Vector3;
    constexpr float m = props::kMetre;
    const float west = -kHallHalfWidth, east = kHallHalfWidth;

    // The hall.
    props::Wardrobe(r, {.name = "Hall", .position = {west + 0.35f * m, 0, 40}, .yaw = -90, .doorOpen = 35});
    props::Shelf(r, {.name = "Hall", .position = {east - 0.2f * m, 0, 14}, .yaw = 90});
    props::Crate(r, {.name = "Hall", .position = {east - 0.6f * m, 0, kGoldDoorZ - 5}, .yaw = 12});
    props::BrokenPlanks(r, {.name = "Hall", .position = {west + 1.2f * m, 0, 60}, .seed = 3});
    props::PictureFrame(r,
                        {.name = "Hall 1", .position = {west + 0.03f, 1.8f * m, 8}, .yaw = -90, .tilt = 4});
    props::PictureFrame(r, {.name = "Hall 2",
                            .position = {west + 0.03f, 1.9f * m, 32},
                            .yaw = -90,
                            .width = 0.5f,
                            .height = 0.5f});
    props::PictureFrame(r,
                        {.name = "Hall 3", .position = {east - 0.03f, 1.9f * m, 28}, .yaw = 90, .tilt = -9});
    props::Cobweb(r, {.name = "Hall", .position = {west, 2.7f * m, 0}, .size = 0.9f});
    props::Cobweb(r, {.name = "Door", .position = {east, 2.6f * m, kHallEnd}, .yaw = 180});

    // The parlour, round the table the first key lies on.
    props::Chair(r, {.name = "Parlour 1", .position = {kParlourTable.x - 4, 0, kParlourTable.z}, .yaw = 90});
    props::Chair(r, {.name = "Parlour 2",
                     .position = {kParlourTable.x + 1, 0, kParlourTable.z + 3.5f},
                     .yaw = 200,
                     .fallen = true});
    props::Wardrobe(r, {.name = "Parlour", .position = {kParlourMin.x + 0.35f * m, 0, 14}, .yaw = -90});
    props::PictureFrame(r, {.name = "Parlour",
                            .position = {-21, 1.9f * m, kParlourMax.y - 0.03f},
                            .width = 0.9f,
                            .height = 0.7f,
                            .tilt = 6});

    // The study.
    props::Shelf(r, {.name = "Study", .position = {kStudyMin.x + 0.2f * m, 0, 48}, .yaw = -90});
    props::Chair(r, {.name = "Study", .position = {-24, 0, 57}, .yaw = 10});
    props::Cobweb(r, {.name = "Study", .position = {kStudyMin.x, 2.7f * m, kStudyMax.y}, .yaw = 90});

    // The cellar: its lips marked, pipes down its walls, planks afloat.
    props::Edge(r,
                {.name = "NearLip", .from = {kPitFrom, 0, kCellarMin.y}, .to = {kPitFrom, 0, kCellarMax.y}});
    props::Edge(r, {.name = "FarLip", .from = {kPitTo, 0, kCellarMax.y}, .to = {kPitTo, 0, kCellarMin.y}});
    props::Pipe(r, {.name = "Cellar 1",
                    .from = {kPitFrom, -0.3f * m, kCellarMin.y + 0.2f},
                    .to = {kPitTo, -0.3f * m, kCellarMin.y + 0.2f}});
    props::Pipe(r, {.name = "Cellar 2",
                    .from = {kCellarMax.x - 0.2f, 2.5f * m, 40},
                    .to = {kCellarMax.x - 0.2f, kWaterLevel - 0.5f, 40},
                    .diameter = 0.16f});
    props::Drips(r, {.name = "Cellar",
                     .from = {kPitFrom + 1, 2.8f * m, kCellarMin.y + 0.3f},
                     .to = {kPitTo - 1, 2.8f * m, kCellarMin.y + 0.3f},
                     .floorY = kWaterLevel,
                     .perSecond = 3});
    props::BrokenPlanks(r, {.name = "Cellar", .position = {30, kWaterLevel + 0.02f, 40}, .seed = 9});

    // The far ledge and the bedroom.
    props::Crate(r, {.name = "Ledge 1", .position = {kCellarMax.x - 0.6f * m, 0, 64}, .yaw = -8});
    props::Crate(
        r,
        {.name = "Ledge 2", .position = {kCellarMax.x - 0.6f * m, 0.8f * m, 64.2f}, .yaw = 15, .size = 0.6f});
    props::Bed(r, {.name = "Bedroom", .position = {kBackMax.x - 0.8f * m, 0, 86}, .yaw = 180});
    props::Wardrobe(r, {.name = "Bedroom", .position = {kBackMin.x + 0.35f * m, 0, 80}, .yaw = -90});
    props::Chair(r, {.name = "Bedroom", .position = {kBackMax.x - 2.5f * m, 0, 78}, .yaw = 200});
    props::PictureFrame(
        r, {.name = "Bedroom", .position = {kBackMax.x - 0.03f, 2.0f * m, 90}, .yaw = 90, .tilt = 12});
    props::Cobweb(r, {.name = "Bedroom", .position = {kBackMin.x, 2.6f * m, kBackMax.y}, .yaw = -90});
}

}  // namespace content
