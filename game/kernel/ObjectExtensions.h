#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

// Showing, hiding and tagging scene objects, tolerant of objects that are absent or gone.
class ObjectExtensions {
  public:
    // Sets the object's own active flag, only when it differs: no hooks run for a repeat.
    static void ActiveObj(engine::GameObject* obj, bool state);
    static void ActiveObj(const engine::Ref<engine::GameObject>& obj, bool state) {
        ActiveObj(obj.get(), state);
    }
    // ActiveObj on each item in order (raw pointers or Refs).
    template <class Item>
    static void ActiveListObj(const std::vector<Item>& list, bool state) {
        // By index: an activation hook may append to the list it was called from.
        for (size_t i = 0; i < list.size(); ++i) ActiveObj(list[i], state);
    }
    static void SetTagObject(engine::GameObject* obj, const std::string& nameTag);
};
