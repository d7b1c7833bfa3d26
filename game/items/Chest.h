#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/kernel/TickBehaviour.h"

// A chest whose lid swings open on its hinge when something opens it: a won puzzle, or the
// chest's own lock. The lid turns about one local axis to `rotChest` degrees.
class Chest : public TickBehaviour {
  public:
    enum class DirRot { None = 0, RotX = 1, RotY = 2, RotZ = 3 };

    DirRot dirRot = DirRot::None;
    engine::Ref<engine::Transform> lidChest;
    // The open angle, degrees about the hinge axis.
    float rotChest = 0;
    float timeRot = 1;

    // "OpenChest" creaks while the lid turns the shortest way to its open angles; the sound
    // stops as it gets there and `comple` runs. A chest without a lid says so and still calls
    // `comple`, so whatever waits on it goes on.
    void OpenChest(std::function<void()> comple = nullptr);
    // The lid's local Euler angles once open: `angle` on the axis `dir` names, 0 on the others.
    static engine::Vector3 OpenAngles(DirRot dir, float angle);
};
