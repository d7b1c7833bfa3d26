#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

// A camera placement the main camera can take: its object's transform and a field of view.
// No priorities: enabling one makes it live, and disabling the live one hands over to the
// most recently activated of those still active.
class VirtualCamera : public Behaviour {
  public:
    float fieldOfView = 60;

    bool IsLive() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
