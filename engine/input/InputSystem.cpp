/*
 * Turns queued backend events into one frame's keys, buttons, touches, controller readings and
 * axes. The constructor hooks BeginFrame into the input phase. It clears the last frame's edges,
 * polls the device and then the script into pending_, and applies events until one must wait.
 * Touches then drive the mouse, and the keyboard axes ease last, once the keys are settled.
 * Queries between two calls read that stored state.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Runtime.h"

namespace engine {

InputSystem::InputSystem() {
    // Negative keys come first, then positive: A or left pulls towards -1, D or right towards 1.
    axes_.push_back({"Horizontal", {KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}});
    axes_.push_back({"Vertical", {KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}});
    Runtime& rt = Runtime::Current();
    rt.AddPhaseHook(Phase::Input, [this, &rt] { BeginFrame(rt.time().unscaledDeltaTime); });
}

// The request is kept even when nothing can capture, and is tested against the backends on each
// call. captureDevicePointer holds back only the device, not the script.
bool InputSystem::cursorLocked() const {
    return cursorLocked_ && ((captureDevicePointer && device_ && device_->CanCapturePointer()) ||
                             scripted_.CanCapturePointer());
}

bool InputSystem::anyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Switch& s) { return s.held; });
}

void InputSystem::SetScreenSize(int width, int height) {
    // At least 1 each way, so that a minimised window never gives a size of zero.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == screenWidth_ && height == screenHeight_) return;
    screenWidth_ = width;
    screenHeight_ = height;
    // Raised after both sizes are stored, so listeners read the new ones.
    screenChanged_.Invoke();
}

void InputSystem::BeginFrame(float dt) {
    auto reset = [](auto& switches) {
        for (auto& s : switches) s.down = s.up = s.changed = false;
    };
    // Edges last one frame; `held` carries over. Clearing `changed` lets events held back last
    // frame apply now.
    reset(keys_);
    reset(buttons_);
    reset(padButtons_);
    mouseDelta_ = lockedDelta_ = Vector2::zero();
    // Finished touches stayed listed for one frame so that game code could see them end. They go
    // before new events are applied, which lets a waiting TouchDown with the same id start afresh.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }

    if (device_) device_->Poll(pending_);
    scripted_.Poll(pending_);
    // Stops at the first event that must wait, and everything behind it waits too. W down, W up, A
    // down gives W down this frame, then W up and A down together in the next.
    size_t applied = 0;
    while (applied < pending_.size() && Apply(pending_[applied])) ++applied;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
    SimulateMouse();

    for (auto& axis : axes_) {
        float raw = RawValue(axis);
        // Example with dt 0.02: at 0.6 with the opposite key now held, the value drops to 0 and
        // then moves to -0.06.
        if (raw != 0 && axis.value != 0 && (raw > 0) != (axis.value > 0)) axis.value = 0;
        axis.value = Mathf::MoveTowards(axis.value, raw, (raw != 0 ? kAxisSensitivity : kAxisGravity) * dt);
    }
}

bool InputSystem::Press(Switch& s, bool pressed) {
    if (s.held == pressed) return true;  // a repeat or a release of something not held
    // A second change in one frame is refused; the false result keeps the event queued.
    if (s.changed) return false;
    s.held = pressed;
    (pressed ? s.down : s.up) = true;
    s.changed = true;
    return true;
}

Touch* InputSystem::FindTouch(int id) {
    for (auto& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool InputSystem::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp:
            // Returning true drops an unusable key; false would block the queue behind it.
            if (e.key == KeyCode::None || e.key >= KeyCode::Count) return true;
            return Press(keys_[Index(e.key)], e.kind == K::KeyDown);
        case K::MouseDown:
        case K::MouseUp:
            if (!ValidButton(e.button)) return true;
            return Press(buttons_[static_cast<size_t>(e.button)], e.kind == K::MouseDown);
        case K::MouseMove:
            // A press is seen where it happened: movement after it waits for the next frame.
            if (std::any_of(buttons_.begin(), buttons_.end(), [](const Switch& s) { return s.changed; }))
                return false;
            // Moves add up, so several in one frame yield their total.
            mouseDelta_ += e.position - mousePosition_;
            mousePosition_ = e.position;
            return true;
        case K::TouchDown: {
            Touch* t = FindTouch(e.id);
            if (!t) {
                touches_.push_back({e.id, e.position, Vector2::zero(), TouchPhase::Began});
                return true;
            }
            // The same finger lifted this frame comes down again next frame.
            return t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
        }
        case K::TouchMove:
        case K::TouchUp:
        case K::TouchCancel: {
            Touch* t = FindTouch(e.id);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            // A new touch is seen as Began where it landed for a whole frame, so its moves and its
            // lift wait.
            if (t->phase == TouchPhase::Began) return false;
            // Moves from x = 10 to 14 and then 20 merge into a delta of 10.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.kind == K::TouchMove ? TouchPhase::Moved
                       : e.kind == K::TouchUp ? TouchPhase::Ended
                                              : TouchPhase::Canceled;
            return true;
        }
        case K::Resize:
            SetScreenSize(static_cast<int>(e.position.x), static_cast<int>(e.position.y));
            return true;
        case K::MouseDelta:
            mouseDelta_ += e.position;
            lockedDelta_ += e.position;
            return true;
        case K::GamepadAdded:
        case K::GamepadRemoved:
        case K::GamepadButtonDown:
        case K::GamepadButtonUp:
        case K::GamepadAxisMotion:
            return ApplyGamepad(e);
    }
    return true;
}

bool InputSystem::ApplyGamepad(const InputEvent& e) {
    using K = InputEvent::Kind;
    const bool known = std::find(gamepads_.begin(), gamepads_.end(), e.id) != gamepads_.end();
    if (e.kind == K::GamepadAdded) {
        // Listing an id once keeps the count right and lets one removal clear it.
        if (!known) gamepads_.push_back(e.id);
        return true;
    }
    if (e.kind == K::GamepadRemoved) {
        std::erase(gamepads_, e.id);
        // A pad pulled out mid-press must not leave the player walking or a button held.
        if (gamepads_.empty()) {
            padAxes_.fill(0);
            for (auto& s : padButtons_)
                if (s.held) Press(s, false);
        }
        return true;
    }
    // Readings from a controller that was not announced are dropped.
    if (!known) return true;
    if (e.kind == K::GamepadAxisMotion) {
        if (e.button >= 0 && e.button < static_cast<int>(GamepadAxis::Count))
            padAxes_[static_cast<size_t>(e.button)] = Mathf::Clamp(e.value, -1.0f, 1.0f);
        return true;
    }
    if (e.button < 0 || e.button >= static_cast<int>(GamepadButton::Count)) return true;
    return Press(padButtons_[static_cast<size_t>(e.button)], e.kind == K::GamepadButtonDown);
}

const InputSystem::Switch& InputSystem::GamepadSwitch(GamepadButton b) const {
    // Stands in for a button out of range, which reads as not held.
    static const Switch none;
    const auto i = static_cast<size_t>(b);
    return i < padButtons_.size() ? padButtons_[i] : none;
}

float InputSystem::GetGamepadAxis(GamepadAxis axis) const {
    const auto i = static_cast<size_t>(axis);
    return i < padAxes_.size() ? padAxes_[i] : 0.0f;
}

float InputSystem::StickValue(const Axis& axis) const {
    const float v = GetGamepadAxis(axis.name == "Horizontal" ? GamepadAxis::LeftX : GamepadAxis::LeftY);
    // Values past the dead zone are not rescaled: 0.19 reads 0, 0.25 stays 0.25.
    return std::abs(v) < kStickDeadZone ? 0.0f : v;
}

void InputSystem::SimulateMouse() {
    if (!simulateMouseWithTouches) return;
    // The finger that took the mouse keeps it until it lifts, even if others come down meanwhile.
    Touch* primary = primaryTouch_ >= 0 ? FindTouch(primaryTouch_) : nullptr;
    if (!primary) {
        // Only a finger that comes down can take the mouse, never one already held.
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [](const Touch& t) { return t.phase == TouchPhase::Began; });
        if (it == touches_.end()) return;
        primary = &*it;
        primaryTouch_ = primary->fingerId;
    }
    // Runs after the queue, so the finger's position and movement replace what mouse events set
    // this frame.
    mousePosition_ = primary->position;
    mouseDelta_ = primary->deltaPosition;
    Switch& left = buttons_[0];
    bool down = primary->phase == TouchPhase::Began;
    bool lifted = primary->phase == TouchPhase::Ended || primary->phase == TouchPhase::Canceled;
    // Acts only on a real change: a button already held by the mouse gets no second `down`. `held
    // = down` also serves the lift, where `down` is false.
    if ((down && !left.held) || (lifted && left.held)) {
        left.held = down;
        (down ? left.down : left.up) = true;
        left.changed = true;
    }
    if (lifted) primaryTouch_ = -1;
}

InputSystem::Axis* InputSystem::FindAxis(std::string_view name) {
    for (auto& a : axes_)
        if (a.name == name) return &a;
    return nullptr;
}

float InputSystem::RawValue(const Axis& axis) const {
    auto any = [&](const KeyCode(&keys)[2]) { return GetKey(keys[0]) || GetKey(keys[1]); };
    // Opposite keys cancel to 0, and two keys on the same side still count as 1.
    return (any(axis.positive) ? 1.0f : 0.0f) - (any(axis.negative) ? 1.0f : 0.0f);
}

// A controller's left stick drives the keyboard axes too; whichever is pushed further wins.
float InputSystem::GetAxis(std::string_view name) {
    if (Axis* a = FindAxis(name)) {
        const float stick = StickValue(*a);
        // A stick at 0.5 beats keys eased to 0.3; on a tie the keys' value is returned.
        return std::abs(stick) > std::abs(a->value) ? stick : a->value;
    }
    // Names without keys fall through, which is why the pointer axes read the same in both calls.
    return GetAxisRaw(name);
}

float InputSystem::GetAxisRaw(std::string_view name) {
    if (Axis* a = FindAxis(name)) {
        const float stick = StickValue(*a), keys = RawValue(*a);
        return std::abs(stick) > std::abs(keys) ? stick : keys;
    }
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
    // insert reports success only for a new name, so a read repeated each frame logs once.
    if (unknownAxes_.insert(std::string(name)).second)
        Log::Error("Input axis '" + std::string(name) + "' is not set up; it reads 0");
    return 0;
}

}  // namespace engine
