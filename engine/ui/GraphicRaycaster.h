#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

// Put on a root canvas so that the event system sends the pointer to its graphics; a canvas
// without an enabled one is drawn but takes no input (a purely decorative overlay).
class GraphicRaycaster : public Behaviour {};

}  // namespace engine
