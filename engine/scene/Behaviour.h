#pragma once
#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {

class Collider;
class Collision;
class Collider2D;
class Runtime;

// A component with an enabled flag and life-cycle hooks. The engine calls the hooks; the
// frame hooks (Update, FixedUpdate, LateUpdate) only for classes that override them, which
// AddComponent<T> records once.
// Cache-line aligned so the enabled flag shares the vtable pointer's line: the tick walk reads
// both for every behaviour every frame.
class alignas(64) Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Records which frame hooks T overrides. Derived bases that need to classify more hide
    // this with their own ClassifyComponent<T> and call this one first.
    template <class T>
    static void ClassifyComponent(Behaviour& b) {
        b.overridesUpdate_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        b.overridesFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
        b.overridesLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    }

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Frame hooks.
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // Application notifications.
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    // Physics notifications (raised by the physics worlds on both objects).
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}

  private:
    friend class Runtime;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    bool overridesUpdate_ = false, overridesFixedUpdate_ = false, overridesLateUpdate_ = false;
};

}  // namespace engine
