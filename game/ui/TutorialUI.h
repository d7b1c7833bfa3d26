#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

// One step of the first map's tutorial: its name, the overlay that teaches it, and whether it
// has been on screen since the tutorial panel last came up.
struct TutorialUI {
    std::string NameTutorial;
    engine::Ref<engine::GameObject> ObjTutorial;
    bool IsShowed = false;
};
