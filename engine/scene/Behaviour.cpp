/*
 * Stores the enabled flag and reports each real change to the current runtime, if there is one,
 * through RefreshBehaviour.
 */
#include "engine/scene/Behaviour.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (Runtime::HasCurrent()) Runtime::Current().RefreshBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
