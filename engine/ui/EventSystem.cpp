/*
 * Turns pointer state into handler calls on scene objects. Process lays the canvases out, then
 * feeds the touches or the mouse to ProcessPointer, which keeps one PointerEventData per pointer
 * id in pointers_ from press to release and runs Press, Move and Release on it. Press picks the
 * press and drag targets, and the later steps reuse them, so a drag stays with its object after
 * the pointer leaves it. Handlers may destroy or hide objects, so targets are fetched from their
 * Refs again between sends.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
template <class H>
std::vector<H*> HandlersOn(GameObject* go) {
    std::vector<H*> out;
    // An inactive object counts as having no handlers, so one hidden while pressed gets no pointer
    // up.
    if (!Alive(go) || !go->activeInHierarchy()) return out;
    for (auto& c : go->components()) {
        auto* h = dynamic_cast<H*>(c.get());
        if (!h || c->IsDestroyed()) continue;
        // Components that are not Behaviours have no enabled switch and are kept.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
        out.push_back(h);
    }
    return out;
}

// Raises the event on every handler of the object; false when it has none.
template <class H>
bool Send(GameObject* go, PointerEventData& d, void (H::*event)(PointerEventData&)) {
    auto handlers = HandlersOn<H>(go);
    for (H* h : handlers) Runtime::Guard([&] { (h->*event)(d); });
    return !handlers.empty();
}

// The search starts at `go` itself and passes over objects whose handlers are all disabled; null
// gives null.
template <class H>
GameObject* HandlerInParents(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (!HandlersOn<H>(g).empty()) return g;
    return nullptr;
}

// The nearest object from `go` up that handles the event, after raising it there.
template <class H>
GameObject* SendInParents(GameObject* go, PointerEventData& d, void (H::*event)(PointerEventData&)) {
    GameObject* target = HandlerInParents<H>(go);
    if (target) Send(target, d, event);
    return target;
}

// Depth first in draw order, so the last hit is the topmost.
void Hit(GameObject* go, Vector2 p, GameObject*& hit) {
    // The object's own flag is enough: an inactive parent has already ended the walk above it.
    if (!go->activeSelf()) return;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (auto* mask = go->GetComponent<RectMask>();
        mask && mask->enabled() && rt && !rt->ContainsScreenPoint(p))
        return;
    // One accepting graphic settles the object, but its children are still walked and may replace
    // it: a button inside a panel overwrites the panel's hit.
    for (auto* g : go->GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget && g->Raycast(p) && CanvasGroup::BlocksRaycasts(go)) {
            hit = go;
            break;
        }
    for (size_t i = 0; i < go->children().size(); ++i) Hit(go->children()[i].get(), p, hit);
}
}  // namespace

EventSystem::EventSystem() {
    Runtime::Current().Get<InputSystem>();
    // The hook captures `this`, so the system must stay at one address.
    Runtime::Current().AddPhaseHook(Phase::UIEvents, [this] { Process(); });
}

EventSystem& EventSystem::Current() {
    return Runtime::Current().Get<EventSystem>();
}

GameObject* EventSystem::Raycast(Vector2 p) const {
    auto canvases = Canvas::RootCanvases();
    // The list runs back to front, so walking it backwards lets the topmost canvas with a hit win.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->enabled()) continue;
        GameObject* hit = nullptr;
        Hit((*it)->gameObject(), p, hit);
        if (hit) return hit;
    }
    return nullptr;
}

// Any negative id means the mouse; a finger not in the current list is over nothing.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto& input = Runtime::Current().Get<InputSystem>();
    if (pointerId < 0) return Raycast(input.mousePosition()) != nullptr;
    for (auto& t : input.touches())
        if (t.fingerId == pointerId) return Raycast(t.position) != nullptr;
    return false;
}

void EventSystem::Process() {
    // Hit tests read the rectangles, so these must be laid out before any pointer is handled.
    Canvas::UpdateCanvases();
    auto& input = Runtime::Current().Get<InputSystem>();
    // A finger leaves the list only after its Ended or Canceled frame, so every press seen
    // here is also seen lifted. The mouse's state waits while fingers are down.
    if (!input.touches().empty()) {
        // Iterates over a copy, so a handler that changes the touch list cannot break the loop.
        for (const Touch& t : std::vector<Touch>(input.touches())) {
            bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, lifted,
                           t.phase == TouchPhase::Canceled);
        }
    } else if (!input.cursorLocked()) {
        ProcessPointer(-1, input.mousePosition(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0),
                       false);
    } else if (auto held = pointers_.find(-1); held != pointers_.end()) {
        // Captured mid-press: the press is let go without a click.
        Release(held->second, true);
        pointers_.erase(held);
    }
}

void EventSystem::ProcessPointer(int id, Vector2 position, bool pressed, bool released, bool canceled) {
    auto it = pointers_.find(id);
    if (pressed) {
        // Fresh data keeps the drag flag and targets of an earlier press under this id from
        // carrying over.
        PointerEventData fresh;
        fresh.pointerId = id;
        it = pointers_.insert_or_assign(id, fresh).first;
        Press(it->second, position);
    } else if (it != pointers_.end()) {
        // Without a press there is no entry, so a hovering mouse sends nothing.
        Move(it->second, position);
    }
    // A press and release in the same frame run Press and then Release, so a quick tap still
    // clicks.
    if (released && it != pointers_.end()) {
        Release(it->second, canceled);
        pointers_.erase(it);
    }
}

void EventSystem::Press(PointerEventData& d, Vector2 position) {
    d.position = d.pressPosition = position;
    d.delta = Vector2::zero();
    // What no graphic takes goes on into the world, when the camera asks for it.
    GameObject* ui = Raycast(position);
    Ref<GameObject> hit(ui ? ui : PhysicsRaycaster::Raycast(position));
    d.pointerCurrentRaycast = hit;
    GameObject* down = SendInParents(hit.get(), d, &IPointerDownHandler::OnPointerDown);
    // With no pointer down handler, the click handler's object becomes the press target, so
    // Release can still match it.
    d.pointerPress = down ? down : HandlerInParents<IPointerClickHandler>(hit.get());
    // Looked up apart from the press target: a card can hold the press while the row around it
    // takes the drag.
    d.pointerDrag = HandlerInParents<IDragHandler>(hit.get());
    if (GameObject* drag = d.pointerDrag.get())
        Send(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerEventData& d, Vector2 position) {
    d.delta = position - d.position;
    d.position = position;
    GameObject* drag = d.pointerDrag.get();
    // The position is stored before this return because Release casts its ray from it.
    if (!drag || d.delta == Vector2::zero()) return;
    if (!d.dragging) {
        // Measured from the press, not the last frame, so slow movement adds up. With a threshold
        // of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10 away, but not at
        // (106, 107).
        float moved = (position - d.pressPosition).magnitude();
        if (d.useDragThreshold && moved < dragThreshold) return;
        d.dragging = true;
        Send(drag, d, &IBeginDragHandler::OnBeginDrag);
        // Dragging something else (the scroll row under a card) takes the press back: no click.
        if (d.pointerPress.get() != d.pointerDrag.get()) {
            if (GameObject* press = d.pointerPress.get()) Send(press, d, &IPointerUpHandler::OnPointerUp);
            d.pointerPress.reset();
        }
    }
    if (GameObject* target = d.pointerDrag.get()) Send(target, d, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& d, bool canceled) {
    if (GameObject* press = d.pointerPress.get()) Send(press, d, &IPointerUpHandler::OnPointerUp);
    // Cast after the pointer up handlers, so the click is judged on the scene as they left it.
    Ref<GameObject> hit(Raycast(d.position));
    d.pointerCurrentRaycast = hit;
    GameObject* press = d.pointerPress.get();
    // Sliding off the pressed object before letting go gives no click. A drag does not rule one
    // out when the same object holds both press and drag.
    if (!canceled && press && press == HandlerInParents<IPointerClickHandler>(hit.get()))
        Send(press, d, &IPointerClickHandler::OnPointerClick);
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
        Send(drag, d, &IEndDragHandler::OnEndDrag);
    // Cleared last, so click and end-drag handlers can still see that a drag was under way.
    d.dragging = false;
}

}  // namespace engine
