#pragma once
#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// The one object of type T that a run knows (a manager, a scene singleton), kept as a runtime
// module: a new runtime starts with an empty slot, so no run reaches into another's objects.
template <class T>
class InstanceSlot {
  public:
    // The current runtime's slot.
    static Ref<T>& Current() { return Runtime::Current().Get<InstanceSlot>().ref_; }
    // The current runtime's object, or null (also with no runtime, or while it is torn down).
    static T* Peek() {
        if (!Runtime::HasCurrent()) return nullptr;
        auto* slot = Runtime::Current().Find<InstanceSlot>();
        return slot ? slot->ref_.get() : nullptr;
    }

  private:
    Ref<T> ref_;
};

}  // namespace engine
