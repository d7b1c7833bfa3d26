#pragma once
#include "engine/math/Vector3.h"

class Vector3Extensions {
  public:
    // The distance on the ground plane: y is ignored.
    static float DistanceIndependentY(engine::Vector3 a, engine::Vector3 b);
};
