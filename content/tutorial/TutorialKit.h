#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "game/guidance/BoxActiveTutorial.h"

namespace engine {
class Transform;
}

// What a first map places for the tutorial, besides its key and door (items::MakeTutorialPair)
// and the guide arrow's point (MapController::transTutorial).
namespace content::tutorial {

// A trigger box that sets off a tutorial step the first time the player stands in it: Jump
// where the jump button is taught, End where the tutorial is over. Make it span the whole
// way, so nobody walks round it.
struct TutorialVolumeDef {
    std::string name{};
    engine::Vector3 center{};
    engine::Vector3 size{1, 1, 1};
    BoxActiveTutorial::TypeTutorial type = BoxActiveTutorial::TypeTutorial::None;
};
BoxActiveTutorial* PlaceTutorialVolume(engine::Transform* parent, const TutorialVolumeDef& def);

}  // namespace content::tutorial
