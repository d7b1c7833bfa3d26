/*
 * Turns a tutorial volume's definition into a trigger box placed in the map and returns it with
 * its tutorial step set.
 */
#include "content/tutorial/TutorialKit.h"

#include "content/kit/MapKit.h"

namespace content::tutorial {

BoxActiveTutorial* PlaceTutorialVolume(engine::Transform* parent, const TutorialVolumeDef& def) {
    auto* volume =
        kit::Volume<BoxActiveTutorial>(parent, {.name = def.name, .center = def.center, .size = def.size});
    volume->typeTutorial = def.type;
    return volume;
}

}  // namespace content::tutorial
