#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/kit/MapKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// What every chapter is built on besides its own rooms: its root and mood, the walkable
// surface its monsters and the pilot find their way on, the exit door, the spawn and the
// checkpoints, the tutorial's target by the exit door, the lamps and the ambient sound. A
// chapter's build is one `BuildChapter` call around its rooms.
namespace content::kit {

// One of a chapter's lamps: a point light, as far-reaching as the chapter's others unless it
// says (a work lamp over one puzzle).
struct ChapterLamp {
    std::string name{};
    engine::Vector3 at{};
    engine::Color color = kLampWarm;
    float intensity = 1;
    // 0: the chapter's `lampRange`.
    float range = 0;
};

struct ChapterDef {
    // The map's name, ambient light and fog.
    MapDef map{};
    // The spawn and the revive points; each revive point's checkpoint spans `width`.
    CheckpointsDef checkpoints{};
    // The foot of the exit door's doorway; the tutorial's target faces back from a step before
    // it, on the map's middle line.
    engine::Vector3 exitDoor{};
    std::vector<ChapterLamp> lamps{};
    float lampRange = 30;
    AmbientSoundDef ambient{};
};

// Builds the chapter in this order: the map's root and mood, its walkable surface, `rooms`
// (everything that is the chapter's own), the exit door ("ExitDoor"), the spawn and the
// checkpoints, the tutorial's target, the lamps, the ambient sound.
MapRoot BuildChapter(const ChapterDef& def, const std::function<void(const MapRoot& m)>& rooms);

}  // namespace content::kit
