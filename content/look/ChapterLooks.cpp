#include "content/look/ChapterDressing.h"
#include "content/look/ChapterLook.h"
#include "engine/scene/Objects.h"

// Each chapter's palette and surfaces. Map1, the house: tungsten light, papered and plastered
// rooms over boards, a flooded cellar of wet concrete. Map2, the cellar run: cold blue-green
// light on brick and wet concrete, a timber beam over the drop. Map3, the hunt, and Map4, the gallery:
// further down.
namespace content::look {
namespace {
using engine::Color;

SurfaceLook Boards() {
    return {.surface = Surface::Floorboards, .metresPerRepeat = 1.8f, .roughness = 1};
}
SurfaceLook Paper() {
    return {.surface = Surface::StainedWallpaper, .metresPerRepeat = 3};
}
SurfaceLook Plaster(Color tint = Color::white()) {
    return {.surface = Surface::OldPlaster, .tint = tint, .metresPerRepeat = 6};
}
SurfaceLook Concrete(Color tint = Color::white()) {
    return {.surface = Surface::WetConcrete, .tint = tint, .metresPerRepeat = 6};
}
SurfaceLook Rust() {
    return {.surface = Surface::RustyMetal, .metresPerRepeat = 3, .metallic = 1};
}
SurfaceLook Timber() {
    return {.surface = Surface::Wood, .metresPerRepeat = 4};
}
SurfaceLook Bricks(Color tint = Color::white()) {
    return {.surface = Surface::Brick, .tint = tint, .metresPerRepeat = 4};
}

const ChapterLookDef& Map1Look() {
    static const ChapterLookDef look{
        .map = "Map1",
        .ambient = Color(0.04f, 0.036f, 0.04f),
        .fog = Color(0.025f, 0.022f, 0.03f),
        .fogDensity = 0.014f,
        .exposure = 1.3f,
        .heightFogBase = 0,
        // The flooded pit darkens and fills with murk as it goes down.
        .heightFogDensity = 0.12f,
        .heightFogFalloff = 1.5f,
        .flickering = {"CellarLamp", "PitLamp"},
        .surfaces =
            {
                {"HallFloor", Boards()},
                {"ParlourFloor", Boards()},
                {"StudyFloor", Boards()},
                {"BackRoomFloor", Boards()},
                {"ParlourTable", Timber()},
                {"StudyDesk", Timber()},
                {"HallCeiling", Plaster()},
                {"ParlourCeiling", Plaster()},
                {"StudyCeiling", Plaster()},
                {"BackRoomCeiling", Plaster()},
                {"CellarCeiling", Concrete(Color(0.7f, 0.7f, 0.7f))},
                {"Hall", Paper()},
                {"Parlour", Paper()},
                {"Study", Paper()},
                {"BackRoom", Paper()},
                {"Cellar", Concrete(Color(0.7f, 0.7f, 0.7f))},
                {"NearLedge", Concrete(Color(0.8f, 0.78f, 0.75f))},
                {"FarLedge", Concrete(Color(0.8f, 0.78f, 0.75f))},
                {"PitFloor", Concrete(Color(0.6f, 0.6f, 0.6f))},
                {"FallenBeam", Timber()},
                {"Water", {.surface = Surface::Water, .metresPerRepeat = 3, .normalStrength = 0.7f}},
                {"Crate", Timber()},
                // A raft of boards on the flood.
                {"MovingPlatform", Boards()},
                {"Prop", Timber()},
            },
    };
    return look;
}

const ChapterLookDef& Map2Look() {
    static const ChapterLookDef look{
        .map = "Map2",
        .ambient = Color(0.035f, 0.045f, 0.05f),
        .fog = Color(0.015f, 0.025f, 0.028f),
        .fogDensity = 0.018f,
        .exposure = 1.3f,
        .heightFogBase = -1,
        // Thick enough that the drop darkens with every metre down (no lamp lights the pit's
        // depths as the walkway is lit), thin enough that the pit's walls and the beam's
        // trestles are seen going down into the murk and the cold lamps far below glow.
        .heightFogDensity = 0.2f,
        .heightFogFalloff = 1.5f,
        .flickering = {"PitLamp"},
        .flicker = 0.8f,
        .surfaces =
            {
                {"StartFloor", Concrete()},
                {"LedgeA", Concrete()},
                {"Island", Concrete()},
                {"LedgeB", Concrete()},
                {"Landing", Concrete()},
                {"Upper", Concrete()},
                {"Beam", Timber()},
                {"Stairs", Timber()},
                {"PitFloor", Concrete(Color(0.5f, 0.5f, 0.5f))},
                {"Ceiling", Concrete(Color(0.6f, 0.6f, 0.6f))},
                {"Wall", Bricks()},
                {"ExitWall", Bricks()},
                {"Platform", Rust()},
                {"Prop", Timber()},
                {"Trestle", Timber()},
            },
    };
    return look;
}
// Map3, the hunt: a long papered hall in sickly grey-green light, a tiled parlour, lamps that
// gutter along the chase.
const ChapterLookDef& Map3Look() {
    static const ChapterLookDef look{
        .map = "Map3",
        .ambient = Color(0.035f, 0.04f, 0.036f),
        .fog = Color(0.02f, 0.026f, 0.022f),
        .fogDensity = 0.03f,
        .exposure = 1.3f,
        .heightFog = false,
        .flickering = {"ChaseLamp"},
        .flicker = 0.7f,
        .surfaces =
            {
                {"HallFloor", Boards()},
                {"ParlourFloor", {.surface = Surface::Tiles, .metresPerRepeat = 4}},
                {"ArchWall", Paper()},
                {"KeyWall", Paper()},
                {"ChaseWall", Paper()},
                {"KeyTable", Timber()},
                {"ExitWall", Paper()},
                {"Pillar", Plaster()},
                {"Wall", Plaster(Color(0.8f, 0.85f, 0.8f))},
            },
    };
    return look;
}
// Map4, the gallery: papered rooms over parquet under warm lamps, the picture hall in cold
// violet, the machine and switch rooms bare concrete and brick, their lamps unsteady.
const ChapterLookDef& Map4Look() {
    static const ChapterLookDef look{
        .map = "Map4",
        .ambient = Color(0.045f, 0.038f, 0.036f),
        .fog = Color(0.022f, 0.018f, 0.018f),
        .fogDensity = 0.018f,
        .exposure = 1.3f,
        .heightFog = false,
        .flickering = {"MachineLamp", "BoardLamp"},
        .flicker = 0.5f,
        .surfaces =
            {
                {"FoyerFloor", Boards()},
                {"StepsFloor", Boards()},
                {"PictureFloor", Boards()},
                {"MachineFloor", Concrete(Color(0.7f, 0.7f, 0.7f))},
                {"BoardFloor", Concrete(Color(0.7f, 0.7f, 0.7f))},
                {"ExitFloor", Concrete(Color(0.7f, 0.7f, 0.7f))},
                {"ColourWall", Paper()},
                {"StepsWall", Paper()},
                {"PictureWall", Plaster(Color(0.8f, 0.78f, 0.85f))},
                {"MachineWall", Concrete()},
                {"BoardWall", Bricks()},
                {"ExitWall", Bricks()},
                {"Pillar", Plaster()},
                {"Wall", Paper()},
            },
    };
    return look;
}
// Map6, the duel hall: a court of boards under warm lamps, the balance room papered in dusty
// violet, the gallery's red brick and the run's bare concrete, its lamps unsteady.
const ChapterLookDef& Map6Look() {
    static const ChapterLookDef look{
        .map = "Map6",
        .ambient = Color(0.045f, 0.036f, 0.042f),
        .fog = Color(0.02f, 0.016f, 0.02f),
        .fogDensity = 0.014f,
        .exposure = 1.3f,
        .heightFog = false,
        .flickering = {"RunLamp", "ExitLamp"},
        .flicker = 0.6f,
        .surfaces =
            {
                {"CourtFloor", Boards()},
                {"BalanceFloor", Boards()},
                {"GalleryFloor", Concrete(Color(0.6f, 0.5f, 0.48f))},
                {"RunFloor", Concrete(Color(0.7f, 0.7f, 0.7f))},
                {"CourtWall", Paper()},
                {"BalanceWall", Paper()},
                {"GalleryWall", Bricks()},
                {"ChaseWall", Bricks()},
                {"ExitWall", Bricks()},
                {"AlcoveWall", Bricks()},
                {"Wall", Paper()},
            },
    };
    return look;
}
// Map5, the water works: wet tiles and concrete under cold teal lamps, the claw hall in violet
// with a red glow from the cell, brick walls sweating.
const ChapterLookDef& Map5Look() {
    static const ChapterLookDef look{
        .map = "Map5",
        .ambient = Color(0.036f, 0.046f, 0.048f),
        .fog = Color(0.015f, 0.024f, 0.028f),
        .fogDensity = 0.018f,
        .exposure = 1.3f,
        .heightFog = false,
        .flickering = {"PumpLampSouth", "CellLamp"},
        .flicker = 0.5f,
        .surfaces =
            {
                {"PumpFloor", Concrete(Color(0.55f, 0.72f, 0.72f))},
                {"StoreFloor", Concrete(Color(0.7f, 0.7f, 0.7f))},
                {"ClawFloor", Concrete(Color(0.7f, 0.68f, 0.74f))},
                {"ExitFloor", Concrete(Color(0.6f, 0.7f, 0.75f))},
                {"PumpWall", Concrete()},
                {"StoreWall", Bricks()},
                {"ClawWall", Bricks()},
                {"ExitWall", Bricks()},
                {"CellWall", Concrete(Color(0.5f, 0.5f, 0.52f))},
                {"CellFront", Concrete(Color(0.5f, 0.5f, 0.52f))},
                {"Wall", Bricks()},
                // The pipe wall: rusted pipes on a pale painted board, not dark metal on dark metal,
                // so each piece's turn reads from across the room.
                {"Metal Board", Plaster(Color(0.5f, 0.62f, 0.58f))},
            },
    };
    return look;
}
// Map7, the workshop: sawdust on the boards of the first rooms, oiled boards under the rings and
// the paper, old plaster walls and cross walls of dark timber, lamplight the colour of varnish.
const ChapterLookDef& Map7Look() {
    static const ChapterLookDef look{
        .map = "Map7",
        .ambient = Color(0.046f, 0.038f, 0.03f),
        .fog = Color(0.028f, 0.022f, 0.016f),
        .fogDensity = 0.015f,
        .exposure = 1.3f,
        .heightFog = false,
        .flickering = {"LatheLamp", "ExitLamp"},
        .flicker = 0.5f,
        .surfaces =
            {
                {"PictureFloor", Boards()},
                {"MannequinFloor", Boards()},
                {"RingsFloor", Boards()},
                {"PaperFloor", Boards()},
                {"ExitFloor", Boards()},
                {"PictureWall", Timber()},
                {"MannequinWall", Timber()},
                {"RingsWall", Timber()},
                {"PaperWall", Timber()},
                {"ExitWall", Timber()},
                {"Wall", Plaster(Color(0.8f, 0.72f, 0.6f))},
            },
    };
    return look;
}
}  // namespace

const ChapterLookDef* LookOf(const std::string& map) {
    if (map == "Map1") return &Map1Look();
    if (map == "Map2") return &Map2Look();
    if (map == "Map3") return &Map3Look();
    if (map == "Map4") return &Map4Look();
    if (map == "Map5") return &Map5Look();
    if (map == "Map6") return &Map6Look();
    if (map == "Map7") return &Map7Look();
    return nullptr;
}

void DressChapter(const std::string& map) {
    const ChapterLookDef* look = LookOf(map);
    engine::GameObject* root = engine::FindGameObject(map);
    if (!look || !root) return;
    Furnish(map, root->transform());
    ApplyChapterLook(root, *look);
}

}  // namespace content::look
