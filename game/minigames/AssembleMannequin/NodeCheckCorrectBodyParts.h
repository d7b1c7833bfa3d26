#pragma once
#include "engine/scene/Behaviour.h"

// The check node of one limb: a trigger tagged "NodeCheckCorrectBodyParts" that the limb
// touches only in its solved pose.
class NodeCheckCorrectBodyParts : public engine::Behaviour {
  public:
    int idNodeBodyParts = 0;

    int GetIdNodeBodyParts() const { return idNodeBodyParts; }
};
