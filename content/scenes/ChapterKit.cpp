/*
 * Assembles a chapter from its definition: the map's root is made first and handed to each later
 * step, with the caller's `rooms` callback run in between.
 */
#include "content/scenes/ChapterKit.h"

#include "content/items/ItemTemplates.h"
#include "content/monsters/MonsterKit.h"
#include "game/flow/MapController.h"

namespace content::kit {

MapRoot BuildChapter(const ChapterDef& def, const std::function<void(const MapRoot& m)>& rooms) {
    const MapRoot m = BeginMap(def.map);
    monsters::WalkableSurface(m.root);
    // Must hold a callable: an empty std::function throws here.
    rooms(m);
    items::PlaceExitDoor(m.transform, {.name = "ExitDoor", .position = def.exitDoor});
    Checkpoints(m.map, m.transform, def.checkpoints);
    // A door at z 90 puts the target at z 89, at x 0 and height 1 whatever the door's own x and y.
    m.map->transTutorial =
        Point(m.transform, {.name = "TutorialTarget", .position = {0, 1, def.exitDoor.z - 1}, .yaw = 180});
    // With `lampRange` 30, a lamp of range 0 gets 30 and one of 12 keeps 12.
    for (const ChapterLamp& lamp : def.lamps)
        Lamp(m.transform, {.name = lamp.name,
                           .position = lamp.at,
                           .color = lamp.color,
                           .intensity = lamp.intensity,
                           .range = lamp.range > 0 ? lamp.range : def.lampRange});
    AmbientSound(m.transform, def.ambient);
    return m;
}

}  // namespace content::kit
