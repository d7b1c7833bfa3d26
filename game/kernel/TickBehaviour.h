#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

// Base of every game behaviour. Overriding a tick method is what subscribes a behaviour to
// that tick; which ones a class overrides is worked out once, when the component is added.
class TickBehaviour : public engine::Behaviour {
  public:
    enum TickMask : uint8_t { Regular = 1, Fixed = 2, Slow = 4, Late = 8 };

    ~TickBehaviour() override;

    bool isRegister = false;

    engine::Transform* CachedTransform();

    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnSlowUpdate() {}

    uint8_t tickMask() const { return tickMask_; }

    template <class T>
    static void ClassifyComponent(TickBehaviour& b) {
        engine::Behaviour::ClassifyComponent<T>(b);
        uint8_t mask = 0;
        if (!std::is_same_v<decltype(&T::OnUpdate), void (TickBehaviour::*)()>) mask |= Regular;
        if (!std::is_same_v<decltype(&T::OnFixedUpdate), void (TickBehaviour::*)()>) mask |= Fixed;
        if (!std::is_same_v<decltype(&T::OnSlowUpdate), void (TickBehaviour::*)()>) mask |= Slow;
        if (!std::is_same_v<decltype(&T::OnLateUpdate), void (TickBehaviour::*)()>) mask |= Late;
        b.tickMask_ = mask;
    }

  protected:
    // Derived classes that override these call the base first.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;

  private:
    void Register();
    void Unregister();

    engine::Ref<engine::Transform> m_cachedTransform;
    uint8_t tickMask_ = 0;
};
