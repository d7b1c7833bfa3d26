#pragma once
#include <string>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// An engine with a 1920 x 1080 screen-space canvas that takes input, and helpers to lay out
// rectangles and to touch the screen.
class UiTest : public EngineTest {
  protected:
    UiTest() { canvas = MakeCanvas("Canvas"); }

    engine::RectTransform* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        return static_cast<engine::RectTransform*>(go->transform());
    }

    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                    engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* r = static_cast<engine::RectTransform*>(go->transform());
        r->Place(anchorMin, anchorMax, pivot, position, size);
        return r;
    }
    // A rectangle with its bottom left corner at `corner` of its parent's bottom left.
    engine::RectTransform* MakeBox(const std::string& name, engine::Transform* parent, engine::Vector2 corner,
                                   engine::Vector2 size) {
        return MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, corner, size);
    }
    // A full-size image over its parent: an input target.
    engine::Image* Cover(const std::string& name, engine::Transform* parent) {
        auto* r = MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        return r->gameObject()->AddComponent<engine::Image>();
    }

    engine::ScriptedInput& script() { return engine::Input::scripted(); }
    // Down in one frame, up in the next.
    void Tap(engine::Vector2 at) {
        int finger = script().TouchDown(at);
        rt.Step();
        script().TouchUp(finger);
        rt.Step();
    }
    // Down, then `steps` frames of even moves to `to`, then up.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
        int finger = script().TouchDown(from);
        rt.Step();
        for (int i = 1; i <= steps; ++i) {
            script().TouchMove(
                finger, engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            rt.Step();
        }
        script().TouchUp(finger);
        rt.Step();
    }

    engine::RectTransform* canvas = nullptr;
};
