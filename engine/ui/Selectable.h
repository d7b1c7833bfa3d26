#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// The shared part of buttons and sliders: the interactable switch and the colour transition.
// A control that is not interactable still takes the pointer (it hides what is below) but
// does nothing with it.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint };

    Transition transition = Transition::ColorTint;
    // Tinted by the transition; the graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own switch and every canvas group above it allow interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

  protected:
    void UpdateTint();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
