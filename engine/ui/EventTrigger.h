#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Raises an event when the pointer goes down on its object and when that pointer lets go, for
// controls that act while held (a tilt button, a charge gauge). It needs a graphic that takes
// the pointer on the same object.
class EventTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    Event<> onPointerDown;
    Event<> onPointerUp;

    bool isPressed() const { return pressed_; }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    // A control hidden while held lets go.
    void OnDisable() override;

  private:
    bool pressed_ = false;
};

}  // namespace engine
