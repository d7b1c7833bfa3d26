/*
 * Moves the callback into a timer of the runtime current at the call.
 */
#include "engine/sequence/DelayedCall.h"

#include "engine/runtime/Runtime.h"

namespace engine {

void DelayedCall(float realSeconds, std::function<void()> fn) {
    Runtime::Current().AddTimer(realSeconds, std::move(fn));
}

}  // namespace engine
