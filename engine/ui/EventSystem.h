#pragma once
#include <map>

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

// Sends the pointers to the UI (a runtime module, made by the first canvas). Once a frame, at
// the UI-events phase, it lays the canvases out and reads the pointers: every touch, or the
// mouse's left button when there are no touches. For each it sends pointer down, up, click
// and drag (begin, drag, end) to the topmost input target under it.
//
// Topmost: the last one drawn, in the root canvases (with a GraphicRaycaster) from the top
// sort order down. Inactive objects, disabled graphics, graphics that are not input targets,
// branches under a canvas group that does not block, and points outside a RectMask are passed
// over, so the pointer reaches what lies below them.
class EventSystem {
  public:
    EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Current();

    // Screen pixels a pointer must move from its press before a drag begins.
    float dragThreshold = 10;

    // The object of the topmost input target at a screen point, or null.
    GameObject* Raycast(Vector2 screenPoint) const;
    // Whether a touch (by finger id) or the mouse (-1) is over an input target now.
    bool IsPointerOverUI(int pointerId = -1) const;

    // The phase's work.
    void Process();

  private:
    void ProcessPointer(int id, Vector2 position, bool pressed, bool released, bool canceled);
    void Press(PointerEventData& d, Vector2 position);
    void Move(PointerEventData& d, Vector2 position);
    void Release(PointerEventData& d, bool canceled);

    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
