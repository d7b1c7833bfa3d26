#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Picture.h"
#include "engine/render/TextAnchor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The small authoring kit the screen templates are written with. Positions and sizes are in
// reference-resolution pixels (1920 x 1080).
namespace content::ui {

engine::RectTransform* Rect(engine::GameObject* go);
// A new UI object under `parent` (null: at the scene root).
engine::GameObject* Node(const std::string& name, engine::Transform* parent);
// Covers the parent.
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);
// Anchored at `anchor` (both anchors and the pivot), offset by `position`, of `size`.
engine::GameObject* Placed(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size);

engine::Image* AddImage(engine::GameObject* go, engine::Color color, const std::string& picture = "");
engine::Text* AddText(engine::GameObject* go, const std::string& text, int fontSize, engine::Color color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button: an image that takes the pointer, with a centred label when `label` is not empty.
engine::Button* AddButton(engine::GameObject* go, engine::Color color, const std::string& label = "",
                          int fontSize = 40);

// A low dark plate at the bottom middle of `parent` with one line of text across it (a
// mini-game's countdown, named "txtTimeCountDown"); neither takes the pointer.
engine::Text* CountdownPlate(engine::Transform* parent, float width, const std::string& text, int fontSize,
                             engine::Color color);

// The picture registered under `name`, painted on a width x height kit the first time it is
// asked for and shared from then on.
std::shared_ptr<engine::Picture> PaintedOnce(const std::string& name, int width, int height,
                                             const std::function<void(engine::PictureKit&)>& paint);
// The same picture painted (or read back from the picture cache) at each call and held by the
// caller alone: for big pictures shown now and then, let go while hidden (engine::ShownPicture).
std::shared_ptr<engine::Picture> PaintedOnDemand(const std::string& name, int width, int height,
                                                 const std::function<void(engine::PictureKit&)>& paint);

// The part of a panel where its controls go: the screen's safe area (clear of a phone's notch
// and of the banner), with the content scaled down evenly where that is smaller than the
// 1920 x 1080 layout. Backdrops stay on the panel's full-screen root.
engine::Transform* SafeArea(engine::Transform* panel);

// A panel's root: full screen, with its canvas group and panel component T linked.
template <class T>
T* PanelRoot(engine::Transform* parent) {
    engine::GameObject* go = FullScreen(T::kClassName, parent);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    T* panel = go->AddComponent<T>();
    panel->Group = group;
    return panel;
}

}  // namespace content::ui
