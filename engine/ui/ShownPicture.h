#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {

class Picture;

// Gives the Image on its object its picture only while the object shows: `load` is asked for
// it each time the object is enabled, and the image lets it go when the object is disabled.
// For big pictures seen now and then (a hint's drawing), which need not be held in memory,
// nor on the GPU, while nothing shows them.
class ShownPicture : public Behaviour {
  public:
    std::function<std::shared_ptr<Picture>()> load;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
