#pragma once
#include "game/kernel/TickBehaviour.h"

// The gallery's one bullet: it flies straight along its forward direction while shown.
class BulletCannonFodder : public TickBehaviour {
  public:
    // Units per second.
    float speed = 120;

    void OnUpdate() override;
};
