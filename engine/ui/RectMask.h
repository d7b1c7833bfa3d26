#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

// Clips its descendants to its rectangle: nothing of them is drawn or takes the pointer
// outside it (a scroll row's viewport).
class RectMask : public Behaviour {};

}  // namespace engine
