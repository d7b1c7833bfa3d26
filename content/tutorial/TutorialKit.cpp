/*
 * Creates a named trigger box under the given parent through kit::Volume and sets which tutorial
 * step it starts, returning the component for further setup.
 */
#include "content/tutorial/TutorialKit.h"

#include "content/kit/MapKit.h"

namespace content::tutorial {

BoxActiveTutorial* PlaceTutorialVolume(const std::string& name, engine::Transform* parent,
                                       engine::Vector3 center, engine::Vector3 size,
                                       BoxActiveTutorial::TypeTutorial type) {
    auto* volume = kit::Volume<BoxActiveTutorial>(name, parent, center, size);
    volume->typeTutorial = type;
    return volume;
}

}  // namespace content::tutorial
