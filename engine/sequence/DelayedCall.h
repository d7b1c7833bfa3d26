#pragma once
#include <functional>

namespace engine {

// Calls `fn` after `realSeconds` of real time (the time scale does not slow it). Nothing can
// cancel it, so `fn` must hold Refs, never raw pointers, to anything that may be destroyed.
void DelayedCall(float realSeconds, std::function<void()> fn);

}  // namespace engine
