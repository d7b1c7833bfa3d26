/*
 * Finds a scene object of type T on first use and keeps it in a per-runtime slot that later calls
 * read directly. The extra scan for duplicates runs only when the slot has to be filled, so a
 * filled slot costs one check.
 */
#pragma once
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/runtime/InstanceSlot.h"
#include "engine/scene/Objects.h"
#include "game/kernel/TickBehaviour.h"

// Scene singleton: looked up, never created. Every singleton is placed in a scene; the cached
// instance belongs to the current runtime.
template <class T>
class Singleton : public TickBehaviour {
  public:
    // Only peeks at the slot and never searches, so it can be false while a T that nobody has
    // asked for yet sits in the scene.
    static bool isInitialized() { return engine::InstanceSlot<T>::Peek() != nullptr; }

    // With several instances the error is logged and the one found first is still returned. With
    // none the result is null and the slot stays empty, so the next call searches again.
    static T* Instance() {
        engine::Ref<T>& instance = Slot();
        if (instance) return instance.get();
        instance = engine::FindObjectOfType<T>();
        if (engine::FindObjectsOfType<T>().size() > 1) {
            engine::Log::Error(
                "[Singleton] Something went really wrong - there should never be more than 1 singleton! "
                "Reopening "
                "the scene might fix it.");
        } else if (!instance) {
            engine::Log::Error(
                "[Singleton] Something went really wrong - specified Singleton does not found!");
        }
        return instance.get();
    }

  protected:
    static engine::Ref<T>& Slot() { return engine::InstanceSlot<T>::Current(); }
};
